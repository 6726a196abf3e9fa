#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria under Xvfb on the default catalogue and types the other of two standard forms
# into sheet boxes: each stays white at "Test Answers", a wrong form in the same box turns
# orange, and Show Correct still shows the catalogue's form (read back by Copy and xclip). The
# same on a file that flexoria-trim made of those verbs, opened alone in a folder; a catalogue
# whose labels give no other forms marks them orange, as a catalogue did before it had them.
# Usage: other_forms.sh PATH/TO/flexoria PATH/TO/flexoria-trim CATALOGUE [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

drill=$(realpath "$1")
trimmer=$(realpath "$2")
catalogue=$(realpath "$3")
shots=${4:-}

# The middle of each control, and for each box a point inside it right of any text.
ALPHA="70 61" TENSES="464 61" TEST="150 136" SHOW_CORRECT="650 136" COPY="263 236"
declare -A middle=([5]="250 265" [6]="250 305" [9]="362 265" [33]="293 428")
declare -A inside=([5]="285 272" [6]="285 312" [9]="415 272" [33]="343 435")
white="srgb(255,255,255)"
orange="srgb(249,185,157)"

# verb to type into the Alpha box | tense (its place in the list) | box | another standard form |
# a wrong form | the catalogue's form
cases=(
    "lernen|14|33|lerne|lernee|lern"
    "freuen|14|33|freue dich|freue sich|freu dich"
    "senden|1|5|sendete|sendette|sandte"
    "senden|3|9|gesendet|gesendt|gesandt"
    "kommen|7|6|kämst|kämmst|kämest"
)

clipboard_is() { same "$(clipboard)" "$1"; }
# The box's colour once the last action has been drawn.
colour_is() { # box colour
    pixel_becomes other_forms ${inside[$1]} "$2"
}

choose() { # verb tense
    click $ALPHA
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    click $TENSES
    sleep 0.3
    xdotool key Home
    for ((i = 0; i < $2; i++)); do xdotool key Down; done
    xdotool key Return
}

# Types the text into the box and tests. xdotool types a letter outside the keyboard map (ä) by
# mapping it to a spare key first, which a loaded X server now and then takes as another letter:
# the box is read back with Copy, and typed again until it holds the text.
enter() { # box text
    local attempt
    for attempt in 1 2 3; do
        click ${middle[$1]}
        xdotool key ctrl+a BackSpace
        xdotool type --delay 30 "$2"
        click $COPY
        e2e_patience=3 eventually clipboard_is "$2" >/dev/null && break
    done
    click $TEST
}

# Starts the drill in FOLDER and runs every case; without other forms in the catalogue, the
# other form is marked as wrong.
drill_in() { # folder name accepted(yes/no)
    cd "$1"
    e2e_start env LC_ALL=C.UTF-8 "$drill"
    e2e_window Flexoria
    # Without a window manager the first click only activates the window: make it on a blank spot.
    click 600 470
    local row verb tense box other wrong shown accepted
    for row in "${cases[@]}"; do
        IFS='|' read -r verb tense box other wrong shown <<<"$row"
        choose "$verb" "$tense"
        enter "$box" "$other"
        if [ "$3" = yes ]; then
            check "$2: \"$other\" in E$box of $verb is right" eventually colour_is "$box" "$white"
        else
            check "$2: \"$other\" in E$box of $verb is marked" eventually colour_is "$box" "$orange"
        fi
        enter "$box" "$wrong"
        check "$2: \"$wrong\" in E$box of $verb is marked" eventually colour_is "$box" "$orange"
        click ${middle[$box]}
        click $SHOW_CORRECT
        click $COPY
        check "$2: Show Correct in E$box of $verb shows \"$shown\"" eventually clipboard_is "$shown"
    done
    [ -z "$shots" ] || shot "other_forms_$2"
    kill "${e2e_pids[-1]}"
    wait "${e2e_pids[-1]}" 2>/dev/null || true
}

# The default catalogue.
mkdir "$work/default"
cp "$catalogue" "$work/default/Verb12Data.txt"
drill_in "$work/default" "default catalogue" yes

# Trimmed to the verbs of the cases by the trim tool, then alone in a folder.
mkdir "$work/trim" "$work/trimmed"
cp "$catalogue" "$work/trim/Verb12Data.txt"
printf 'lernen\r\nsich freuen\r\nsenden\r\nkommen\r\n' >"$work/trim/listin.txt"
cd "$work/trim"
e2e_start "$trimmer"
e2e_window "Flexoria Trim"
xdotool mousemove --window "$WINDOW" 61 20 click 1 # "Trim"
e2e_window "Save As"
xdotool windowfocus --sync "$WINDOW" || true
xdotool type --delay 20 "$work/trimmed/Verb12Data.txt"
xdotool key Return
trimmed_whole() { [ "$(wc -l <"$work/trimmed/Verb12Data.txt")" -eq $((4 * 395)) ]; }
check "the trimmed file holds the four records" eventually trimmed_whole
kill "${e2e_pids[-1]}"
drill_in "$work/trimmed" "trimmed file" yes

# The same catalogue with the marks of the other forms blanked out of its labels.
mkdir "$work/plain"
LC_ALL=C tr '\246' ' ' <"$catalogue" >"$work/plain/Verb12Data.txt"
drill_in "$work/plain" "catalogue without other forms" no

e2e_summary "other forms"
