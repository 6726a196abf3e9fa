#!/usr/bin/env bash
# Runs flexoria under Xvfb and drives Copy, Paste, F5 and the Alpha box's Return key through the
# real X clipboard, which xclip reads and writes; box texts are read back by Copy and xclip.
# Usage: editing_clipboard.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail

program=$(realpath "$1")
make_catalogue=$(realpath "$2")
shots=${3:-}
work=$(mktemp -d)
xvfb= pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true # its clients, xclip among them, end with it
    rm -rf "$work"
}
trap cleanup EXIT

# An Xvfb of its own on the first free display from :60 upwards; one that finds its display
# taken exits at once, and the next display is tried.
for display in $(seq 60 99); do
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        kill -0 "$xvfb" 2>/dev/null || break
        DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    kill -0 "$xvfb" 2>/dev/null && break
    xvfb=
done
[ -n "$xvfb" ] || { echo "no display for Xvfb"; exit 1; }
export DISPLAY=":$display"

# Records: "sich aaaaaen" (present: boxes of columns 2 to 4), "aaaaben", "aaaacen" (whose forms
# are "aaaacen" and the box number).
cd "$work"
"$make_catalogue" 3 Verb12Data.txt
LC_ALL=C.UTF-8 "$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Flexoria$' | head -1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area's corner

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.2; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
failed=0
expect() { # what, expected, actual
    if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: expected '$2', got '$3'"; failed=$((failed + 1)); fi
}
# The layout's positions: the middle of each control.
E5="250 265" E6="250 305" E7="250 345" ALPHA="70 61" COPY="263 236" PASTE="343 236"
SHOW_ALL="364 136"

# Without a window manager the first click only activates the window: make it on a blank spot.
click 600 470

# Copy puts the whole text of the active box on the X clipboard.
click $E5
xdotool type --delay 30 "lerne"
click $COPY
expect "Copy in E5" "lerne" "$(clipboard)"

# Text another program put on the clipboard is what Paste inserts at the caret.
printf 'gr\xc3\xbc\xc3\x9fen' | xclip -i -selection clipboard
click $E6
click $PASTE
click $COPY
expect "Paste into E6 of xclip's text" "grüßen" "$(clipboard)"

# F5 inserts "ä" at the caret, through the clipboard.
click $E7
xdotool type --delay 30 "Mnner"
xdotool key Home Right F5
sleep 0.2
expect "clipboard after F5" "ä" "$(clipboard)"
click $COPY
expect "F5 in E7" "Männer" "$(clipboard)"

# Return in the Alpha box moves the verb list to "aaaacen"; Show All then shows its forms.
click $ALPHA
xdotool type --delay 30 "aaaac"
xdotool key Return
sleep 0.2
click $SHOW_ALL
click $E5
click $COPY
expect "E5 after the lookup and Show All" "aaaacen5" "$(clipboard)"

if [ -n "$shots" ]; then import -window root "$shots/editing_clipboard.png"; fi
echo "editing clipboard: $((5 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
