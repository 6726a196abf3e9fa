#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria-trim under Xvfb on a listin.txt saved as UTF-8, with umlaut verbs out of
# alphabetical order, a reflexive twin and a verb that is not in the catalogue: clicks "Trim",
# saves, compares the saved bytes and waits for the message after the save (its text is checked
# by trim_window_tests; the screenshot shows it).
# Usage: trim_utf8_list.sh PATH/TO/flexoria-trim [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

program=$(realpath "$1")
shots=${2:-}

# One record in Windows-1252 bytes: a first line with the kind code in a 30-character label and
# the infinitive, then 394 lines naming the record.
record() { # kind infinitive tag
    printf '%-30s%b\n' "$1" "$2"
    for ((i = 1; i < 395; i++)); do printf '%s line %d\n' "$3" "$i"; done
}
crlf() { sed 's/$/\r/'; }

cd "$work"
{
    record nons lesen L
    record nons 'm\xf6gen' M
    record sepa setzen S
    record refl 'sich setzen' SS
    record nons '\xfcben' U
} >Verb12Data.txt
# UTF-8, as an editor saves it: üben, sich setzen, mögen, fährt.
printf '\xc3\xbcben\nsich setzen\nm\xc3\xb6gen\nf\xc3\xa4hrt\n' >listin.txt
{
    record nons '\xfcben' U
    record refl 'sich setzen' SS
    record nons 'm\xf6gen' M
} | crlf >expected.txt

e2e_start "$program"
e2e_window "Flexoria Trim"
window=$WINDOW

# "Trim" sits at 24, 8 with a size of 75 x 25 in the window.
xdotool mousemove --window "$window" 61 20 click 1
e2e_window "Save As"
xdotool windowfocus --sync "$WINDOW" || true
xdotool type --delay 20 "$work/out.txt"
xdotool key Return

check "the saved file holds the listed verbs' records in the list's order" \
    eventually cmp out.txt expected.txt
# The message after the save: a second window of the program's title.
message() { xdotool search --onlyvisible --name '^Flexoria Trim$' 2>/dev/null | grep -vx "$window" | head -1 | grep .; }
box=$(eventually message || true)
check "a message follows the save" test -n "$box"
if [ -n "$box" ]; then
    sleep 0.5
    shot trim_saved_message
    xdotool windowfocus --sync "$box" || true
    xdotool key Return
    check "Return closes the message" eventually test -z "$(message || true)"
fi
check "the program still runs after the message" kill -0 "${e2e_pids[0]}"
e2e_summary "trim UTF-8 list"
