#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs both programs under Xvfb with a window manager (openbox) and checks that each window is
# placed once, as it is first shown, and then left where the user and the window manager put it:
# the start-up message box and the drill window stay where they are dragged; the drill window,
# shown after the message box, is centred; maximised it fills the screen with its whole title bar
# on it, and restored it is centred again; the trim window has its outer size at its position.
# Usage: window_placement.sh PATH/TO/flexoria PATH/TO/make_catalogue PATH/TO/flexoria-trim
#        [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

flexoria=$(realpath "$1")
make_catalogue=$(realpath "$2")
trim=$(realpath "$3")
shots=${4:-}
e2e_start openbox
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

# The frame's extents "left right top bottom" of $WINDOW, once the window manager has set them.
extents() {
    local found=""
    for _ in $(seq 100); do
        found=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
# The outer rectangle "left top width height" of $WINDOW, frame included, now.
outer_now() {
    local l r t b info
    read -r l r t b <<<"$(extents)"
    info=$(xwininfo -id "$WINDOW")
    echo "$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") - l))" \
        "$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") - t))" \
        "$(($(sed -n 's/.*Width: *//p' <<<"$info") + l + r))" \
        "$(($(sed -n 's/.*Height: *//p' <<<"$info") + t + b))"
}
# The outer rectangle once it has stayed the same for two seconds: whatever moves the window
# after a move, a resize or the frame's arrival has then done so.
outer() {
    local last="" now
    for _ in $(seq 20); do
        now=$(outer_now)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 2
    done
    echo "$now"
}
# A rectangle "left top width height" centred on the 1280 x 1024 screen, with the given size.
centred() { echo "$(((1280 - $1) / 2)) $(((1024 - $2) / 2)) $1 $2"; }
# Drags $WINDOW with its frame to LEFT TOP, as the user does (a move that the window manager
# carries out; for a Qt window it places the frame there).
drag() { xdotool windowmove --sync "$WINDOW" "$1" "$2" 2>/dev/null || xdotool windowmove "$WINDOW" "$1" "$2"; }
# Two rectangles that agree within a pixel in each number (a centre may fall between two pixels).
about() {
    local a b i
    read -ra a <<<"$1"
    read -ra b <<<"$2"
    for i in 0 1 2 3; do
        [ $((a[i] - b[i])) -le 1 ] && [ $((b[i] - a[i])) -le 1 ] ||
            { echo "got '$1', expected '$2'"; return 1; }
    done
}
state() { xprop -id "$WINDOW" _NET_WM_STATE; }

# A data file whose line count is no multiple of a record: the information box at start-up.
cd "$work"
"$make_catalogue" 3 Verb12Data.txt
echo "one line too many" >>Verb12Data.txt
e2e_start "$flexoria"
WINDOW=$(e2e_patience=20 eventually e2e_find Information)
box=$(outer)
read -r _ _ box_width box_height <<<"$box"
check "the message box is centred with its frame" about "$box" "$(centred "$box_width" "$box_height")"
for drag in 1 2; do
    drag $((100 * drag)) $((80 * drag))
    check "the message box stays where it is dragged ($drag)" \
        same "$(outer)" "$((100 * drag)) $((80 * drag)) $box_width $box_height"
done
shot information_box_dragged
xdotool windowfocus --sync "$WINDOW" key Return

e2e_window Flexoria
shot window
check "after the message box, the window with its frame is 1020 x 500 and centred" \
    same "$(outer)" "$(centred 1020 500)"

for drag in 1 2 3 4; do
    drag $((30 * drag)) $((20 * drag))
    check "the window stays where it is dragged ($drag)" \
        same "$(outer)" "$((30 * drag)) $((20 * drag)) 1020 500"
done
shot window_dragged

drag $(centred 1020 500)
wmctrl -i -r "$WINDOW" -b add,maximized_vert,maximized_horz
sleep 1
check "maximised, the window fills the screen" same "$(outer)" "0 0 1280 1024"
check "and stays maximised" eval 'state | grep -q _NET_WM_STATE_MAXIMIZED_HORZ'
shot window_maximised
# The close button sits at the right end of the title bar, the window's top right corner.
check "the title bar's close button is on the screen" \
    differ "$(convert "$work/window_maximised.png" -crop 40x18+1240+1 -format %k info:)" 1
wmctrl -i -r "$WINDOW" -b remove,maximized_vert,maximized_horz
check "restored, the window is centred again" same "$(outer)" "$(centred 1020 500)"
shot window_restored

# The trim window: its outer size, frame included, at its position.
e2e_start "$trim"
WINDOW=$(e2e_patience=20 eventually e2e_find "Flexoria Trim")
check "the trim window with its frame is 463 x 230 at 403, 337" same "$(outer)" "403 337 463 230"
shot trim_window

e2e_summary window_placement
