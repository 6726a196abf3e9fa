#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on an X server with a window manager (Xvfb and openbox) instead of Qt's
# offscreen platform: the fonts, sizes and activation of a real desktop.
# Usage: under_x.sh TEST [ARGUMENT...]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

e2e_start openbox
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
