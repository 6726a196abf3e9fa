#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria under Xvfb: clicks into two sheet boxes, types a right and a wrong form, presses
# "Test Answers" and reads the boxes' background colours off a screenshot.
# Usage: practice_colours.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

shots=${3:-}
# The first synthetic record is "sich aaaaaen"; its present shows E5 with the form "aaaaaen5".
e2e_drill "$1" "$2"

click 250 265 # E5 (207, 252, 86 x 27)
xdotool type --delay 30 "aaaaaen5"
click 250 305 # E6 (207, 292)
xdotool type --delay 30 "wrong"
click 150 136 # Test Answers: panel at 34, 104, button at 52, 20, 129 x 25

# A point inside each box, right of any text. The last box marked is waited for.
white="srgb(255,255,255)"
orange="srgb(249,185,157)"
check "E7, left empty, is marked" eventually pixel_becomes practice_colours 285 352 "$orange"
check "E6, typed wrong, is marked" same "$(colour practice_colours 285 312)" "$orange"
check "E5, typed right, keeps the window colour" same "$(colour practice_colours 285 272)" "$white"
e2e_summary "practice colours"
