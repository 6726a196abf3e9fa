#!/usr/bin/env bash
# Runs flexoria under Xvfb: clicks into two sheet boxes, types a right and a wrong form, presses
# "Test Answers" and reads the boxes' background colours off a screenshot.
# Usage: practice_colours.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail

if [ -z "${FLEXORIA_E2E_DISPLAY_READY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env FLEXORIA_E2E_DISPLAY_READY=1 bash "$0" "$@"
fi

program=$(realpath "$1")
make_catalogue=$(realpath "$2")
shots=${3:-}
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The first synthetic record is "sich aaaaaen"; its present shows E5 with the form "aaaaaen5".
cd "$work"
"$make_catalogue" 3 Verb12Data.txt
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Flexoria$' | head -1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area's corner

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.2; }
colour() { convert "$work/shot.png" -format "%[pixel:p{$((X + $1)),$((Y + $2))}]" info:; }

click 250 265 # E5 (207, 252, 86 x 27)
xdotool type --delay 30 "aaaaaen5"
click 250 305 # E6 (207, 292)
xdotool type --delay 30 "wrong"
click 150 136 # Test Answers: panel at 34, 104, button at 52, 20, 129 x 25
sleep 0.3
import -window root "$work/shot.png"
[ -n "$shots" ] && cp "$work/shot.png" "$shots/practice_colours.png"

# A point inside each box, right of any text.
right=$(colour 285 272)   # E5, typed right
wrong=$(colour 285 312)   # E6, typed wrong
empty=$(colour 285 352)   # E7, left empty
echo "E5 $right, E6 $wrong, E7 $empty"
[ "$right" = "srgb(255,255,255)" ] || { echo "E5 should keep the window colour"; exit 1; }
[ "$wrong" = "srgb(249,185,157)" ] || { echo "E6 should be marked"; exit 1; }
[ "$empty" = "srgb(249,185,157)" ] || { echo "E7 should be marked"; exit 1; }
echo "practice colours: 1 passed, 0 failed"
