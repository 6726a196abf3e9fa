#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria-trim under Xvfb: clicks "Trim", types a file name into the save dialog and
# compares the saved bytes with the records expected.
# Usage: trim_save.sh PATH/TO/flexoria-trim [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

program=$(realpath "$1")
shots=${2:-}

# One record: a first line with the kind code in a 30-character label and the infinitive, then
# 394 lines naming the record, one with a Windows-1252 "ä".
record() { # kind infinitive tag
    printf '%-30s%s\n' "$1" "$2"
    for ((i = 1; i < 395; i++)); do
        if ((i == 7)); then printf '%s line %d \xe4\n' "$3" "$i"; else printf '%s line %d\n' "$3" "$i"; fi
    done
}
crlf() { sed 's/$/\r/'; }

cd "$work"
{
    record refl "sich waschen" R0
    record nons waschen R1
    record nons lesen R2
    record nons waschen R3
} >Verb12Data.txt
printf 'waschen\r\n\tlesen \r\nwaschen' >listin.txt
{
    record refl "sich waschen" R0
    record nons waschen R3
    record nons lesen R2
    record refl "sich waschen" R0
    record nons waschen R3
} | crlf >expected.txt

e2e_start "$program"
e2e_window "Flexoria Trim"
window=$WINDOW
[ -z "$shots" ] || shot trim_window

# "Trim" sits at 24, 8 with a size of 75 x 25 in the window.
xdotool mousemove --window "$window" 61 20 click 1
e2e_window "Save As"
xdotool windowfocus --sync "$WINDOW" || true
xdotool type --delay 20 "$work/out.txt"
[ -z "$shots" ] || shot trim_save_dialog
xdotool key Return

check "the saved file holds the picked records, CR LF after every line" \
    eventually cmp out.txt expected.txt
check "the program still runs after the save" kill -0 "${e2e_pids[0]}"
if [ -n "$shots" ]; then
    shot trim_done
    xdotool mousemove --window "$window" 447 9 click 1 # "H"
    e2e_patience=2 settled trim_after || true
fi
e2e_summary "trim save"
