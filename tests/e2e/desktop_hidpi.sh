#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria at a scale factor of 2 (QT_SCALE_FACTOR=2) on a 2560 x 1600 Xvfb screen: the
# window is twice the size and centred, the layout is the same at twice the coordinates (panel
# colours, and clicks into boxes and on "Test Answers" mark the wrong boxes), and text is drawn
# at the screen's full resolution, not enlarged from a drawing at the size of scale 1.
# Usage: desktop_hidpi.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 2560x1600

shots=${3:-}
# The first synthetic record is "sich aaaaaen"; its present shows E5 with the form "aaaaaen5".
e2e_drill "$1" "$2" QT_SCALE_FACTOR=2
check "the window is twice the size" same "${WIDTH}x${HEIGHT}" "2040x1000"
check "the window is centred" same "$X,$Y" "$(((2560 - 2040) / 2)),$(((1600 - 1000) / 2))"

# Clicks and samples at twice the layout's coordinates.
click() { xdotool mousemove $((X + 2 * $1)) $((Y + 2 * $2)) click 1; }
colour() { convert "$work/$1.png" -format "%[pixel:p{$((X + 2 * $2)),$((Y + 2 * $3))}]" info:; }

click 250 265 # E5 (207, 252, 86 x 27)
xdotool type --delay 30 "aaaaaen5"
click 250 305 # E6 (207, 292)
xdotool type --delay 30 "wrong"
click 150 136 # Test Answers: panel at 34, 104, button at 52, 20, 129 x 25

# The last box marked is waited for.
check "E7, left empty, is marked" eventually pixel_becomes desktop_hidpi 285 352 "srgb(249,185,157)"
check "E6, typed wrong, is marked" same "$(colour desktop_hidpi 285 312)" "srgb(249,185,157)"
check "E5, typed right, keeps the window colour" same "$(colour desktop_hidpi 285 272)" "srgb(255,255,255)"
check "Panel2 at twice its place" same "$(colour desktop_hidpi 40 110)" "srgb(179,227,166)"
check "Panel1 at twice its place" same "$(colour desktop_hidpi 530 110)" "srgb(234,224,185)"

# "Test Answers" (at 86, 124, 129 x 25 in the window): a caption enlarged from scale 1 would be
# made of 2 x 2 blocks of one colour, so that taking one pixel of each block and doubling it
# again gives the same picture. A caption drawn at full resolution does not survive that.
caption=$work/caption.png
convert "$work/desktop_hidpi.png" -crop "$((2 * 129 - 8))x$((2 * 25 - 8))+$((X + 2 * 86 + 4))+$((Y + 2 * 124 + 4))" \
    +repage "$caption"
convert "$caption" -sample 50% -sample 200% "$work/doubled.png"
difference=$(compare -metric AE "$caption" "$work/doubled.png" null: 2>&1 || true)
echo "pixels that differ from a doubled drawing: $difference"
check "text is drawn at full resolution" test "$difference" -gt 100

e2e_summary "desktop hidpi"
