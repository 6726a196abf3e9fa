#!/usr/bin/env bash
# Runs flexoria under Xvfb and reads screenshots: the default fonts come with the window's first
# activation, "F" shows and hides the font lists, "H" and "Close" show and hide the help panel.
# Usage: appearance_fonts_help.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024 "$@"

shots=${3:-}
e2e_drill "$1" "$2"

# A signature of the pixels of a part of the client area: left top width height.
pixels() { convert "$work/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage -format '%#' info:; }

# Nothing has activated the window yet: the headings still have the layout's fonts.
shot inactive
click 900 470 # empty space: the window becomes active
sleep 0.3
shot active
check "the first activation changes the headings' fonts" \
    differ "$(pixels inactive 20 22 600 24)" "$(pixels active 20 22 600 24)"

lists() { pixels "$1" 608 48 376 29; }
click 989 8 # F
shot lists_shown
check "F shows the font lists" differ "$(lists active)" "$(lists lists_shown)"
click 989 8 # F again
shot lists_hidden
check "F again hides them" same "$(lists active)" "$(lists lists_hidden)"

panel_colour="srgb(187,201,255)"
click 1005 8 # H
shot help_shown
check "H shows the help panel" same "$(colour help_shown 45 420)" "$panel_colour"
# Below the text, over the sheet box E12 (302, 372, 121 x 27).
check "the panel covers the sheet" same "$(colour help_shown 360 395)" "$panel_colour"
click 505 412 # Close
shot help_closed
check "Close hides it" differ "$(colour help_closed 45 420)" "$panel_colour"
click 1005 8 # H again
shot help_again
check "H shows it again" same "$(colour help_again 45 420)" "$panel_colour"

e2e_summary appearance
