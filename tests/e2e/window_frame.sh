#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria under Xvfb with a window manager (openbox) and checks what only a real desktop
# shows: the window with its frame is 1020 x 500 and centred; a double-click on the Type panel
# reveals the type once; the start-up message box is centred with its frame. It also leaves
# screenshots of the help panel scrolled to its end.
# Usage: window_frame.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024 "$@"

shots=${3:-}
flexoria=$(realpath "$1")
make_catalogue=$(realpath "$2")
e2e_start openbox
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

screen_width=1280
screen_height=1024
# The frame's extents (left right top bottom) of a window, once the window manager has set them.
extents() {
    local found=""
    for _ in $(seq 100); do
        found=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
# The outer rectangle "left top width height" of the window $WINDOW, frame included, after the
# program has had the frame reported (polled until it stays the same).
outer() {
    local l r t b last="" now
    read -r l r t b <<<"$(extents "$WINDOW")"
    for _ in $(seq 50); do
        client_geometry
        now="$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))"
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.2
    done
    echo "$now"
}
# X, Y, WIDTH and HEIGHT of the client area of $WINDOW, in screen coordinates.
client_geometry() {
    local info
    info=$(xwininfo -id "$WINDOW")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}
# Two numbers within a tolerance (default 1).
near() {
    local by=${3:-1}
    [ $(($1 - $2)) -le "$by" ] && [ $(($2 - $1)) -le "$by" ] || { echo "got $1, expected $2"; return 1; }
}
# An outer rectangle centred on the screen, horizontally within a pixel, vertically within one or
# the given tolerance.
near_centre() {
    local left top width height
    read -r left top width height <<<"$1"
    near $((left + width / 2)) $((screen_width / 2)) && near $((top + height / 2)) $((screen_height / 2)) "${2:-1}"
}

# A data file whose line count is no multiple of a record: the information box at start-up.
e2e_workdir
cd "$work"
"$make_catalogue" 3 Verb12Data.txt
echo "one line too many" >>Verb12Data.txt
e2e_start "$flexoria"
WINDOW=$(e2e_patience=20 eventually e2e_find Information)
sleep 1 # the box is placed again once its frame is reported
box=$(outer)
shot information_box
check "the message box is centred with its frame ($box)" near_centre "$box"
xdotool windowfocus --sync "$WINDOW" key Return

e2e_window Flexoria
window=$(outer)
shot window
check "the window with its frame is 1020 x 500 ($window)" same "$(cut -d' ' -f3- <<<"$window")" "1020 500"
check "and centred" near_centre "$window"
client_geometry

# Type panel (133, 224, 65 x 25): revealed, its background is the window colour (white).
xdotool mousemove $((X + 150)) $((Y + 228)) click --repeat 2 --delay 100 1
sleep 0.5
shot type_double_click
check "a double-click on the Type panel reveals the type once" \
    same "$(colour type_double_click 140 230)" "srgb(255,255,255)"

# The help panel over the window, its memo scrolled to the end (the last help lines, for the
# screenshot).
panel_colour="srgb(187,201,255)"
for _ in $(seq 10); do
    click 1005 8 # H
    shot help
    [ "$(colour help 45 420)" = "$panel_colour" ] && break
done
check "H shows the help panel" same "$(colour help 45 420)" "$panel_colour"
xdotool mousemove $((X + 300)) $((Y + 200)) click --repeat 30 --delay 20 5 # the wheel, down
sleep 0.5
shot help_end

e2e_summary window_frame
