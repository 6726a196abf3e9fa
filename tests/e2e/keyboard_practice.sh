#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole exercise with the keys alone (xdotool, no clicks) on the shipped catalogue: find
# "sich waschen", choose the past, type three forms, one of them wrong, test (the wrong box turns
# orange), Show Correct on it, Restore. Counts the keys pressed besides the letters typed.
# Usage: keyboard_practice.sh PATH/TO/flexoria PATH/TO/Verb12Data.txt
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$(realpath "$1")
e2e_under_xvfb 1280x1024
cp "$2" "$work/Verb12Data.txt"
# A window manager gives the window the keyboard focus as it is shown, as a desktop does.
e2e_start openbox
cd "$work"
e2e_start "$program"
e2e_window Flexoria

keys=0
key() {
    xdotool key --delay 100 "$@"
    keys=$((keys + $#))
}
letters() { xdotool type --delay 60 "$1"; }
copied() { xdotool key alt+o; eventually bash -c '[ "$(xclip -o -selection clipboard)" = "$0" ]' "$1"; }

key alt+l           # into the Alpha box
letters wasch
key Return          # the lookup: "waschen"
key alt+v Down      # the verb list, one down: "sich waschen"
key alt+m Down      # the tense list, one down: the past
key alt+w           # into the sheet's first box
to_first_letter=$keys
letters wusch       # ich
key Tab
letters wuschst     # du
key Tab
letters waschen     # Sie: wrong, "wuschen"
key Return          # Test Answers
orange="srgb(249,185,157)"
check "the wrong box is orange" eventually pixel_becomes tested 280 335 "$orange"
check "a right box is not" differ "$(colour tested 280 255)" "$orange"
key alt+c           # Show Correct on the box the learner is in
check "Show Correct filled the wrong box" copied wuschen
key alt+shift+c     # Restore under Show Correct
check "Restore brought the entry back" copied waschen

echo "keys besides the letters: $to_first_letter to the first letter of the first form, $keys in all"
check "at most 12 keys to the first letter" test "$to_first_letter" -le 12
e2e_summary keyboard_practice_e2e
