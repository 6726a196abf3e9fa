#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# flexoria named a catalogue that is no plain file: /dev/zero, under a memory limit, and a named
# pipe that no one writes to. Each time the drill shows "Cannot open file NAME." at once, and
# after OK its window with an empty verb list.
# Usage: special_catalogue.sh PATH/TO/flexoria [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

program=$(realpath "$1")
shots=${2:-}
cd "$work"
mkfifo pipe

# The error box ("Flexoria", the application's title) shows TEXT: a triple click on it selects
# it whole, which puts it in the primary selection.
box_text() {
    eval "$(xdotool getwindowgeometry --shell "$BOX")"
    xdotool mousemove $((X + 70)) $((Y + 17)) click --repeat 3 --delay 80 1
    eventually sh -c 'xclip -o -selection primary 2>/dev/null | grep -xF "$1"' - "$1"
}
window_shown() { e2e_find "$1"; }

# refused NAME TITLE: the drill on NAME, in an address space of at most 2 GB, shows the box for
# NAME; after OK its window (TITLE) is shown and the drill still runs.
refused() {
    local name=$1 title=$2 pid
    e2e_start bash -c 'ulimit -v 2000000 && exec "$0" "$1"' "$program" "$name"
    pid=${e2e_pids[-1]}
    if ! BOX=$(e2e_patience=20 eventually e2e_find Flexoria); then
        check "$name: the box is shown" false
        return
    fi
    check "$name: the box says \"Cannot open file $name.\"" box_text "Cannot open file $name."
    shot "box-$(basename "$name")"
    xdotool windowfocus --sync "$BOX" key Return
    check "$name: the window is shown after OK" eventually window_shown "$title"
    check "$name: the drill still runs" kill -0 "$pid"
    kill "$pid"
}

refused /dev/zero "zero - Flexoria"
refused pipe "pipe - Flexoria"
e2e_summary "special catalogue"
