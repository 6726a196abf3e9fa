#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria under Xvfb, then truncates its catalogue on disk and writes something else there
# (as an editor saving over it would), and changes verb and tense: the drill works on the
# catalogue as it read it at the start and keeps running.
# Usage: catalogue_rewritten.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024 "$@"

shots=${3:-}
e2e_drill "$1" "$2"
drill=${e2e_pids[0]}
VERBS="231 61" TENSES="464 61" # the middle of the verb list and the tense list

click 600 470 # without a window manager the first click only activates the window
shot before

: >Verb12Data.txt
printf 'nons infinitive        short\r\n' >Verb12Data.txt

click $VERBS
xdotool key Down Return
sleep 0.3
click $TENSES
xdotool key Down Down Return
sleep 0.5
shot after

window_shown() { timeout 5 xdotool search --onlyvisible --name '^Flexoria$' >/dev/null; }
check "the drill still runs" kill -0 "$drill"
check "its window is still shown" window_shown
check "the sheet changed with verb and tense" \
    differ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" "0"
e2e_summary "catalogue rewritten"
