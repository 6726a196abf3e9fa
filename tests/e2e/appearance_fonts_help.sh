#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria under Xvfb and reads screenshots: the default fonts come with the window's first
# activation, "F" shows and hides the font lists, "H" and "Close" show and hide the help panel.
# Usage: appearance_fonts_help.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

shots=${3:-}
e2e_drill "$1" "$2"

# A signature of the pixels of a part of the client area: left top width height.
pixels() { convert "$work/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage -format '%#' info:; }
# A new screenshot NAME whose part (left top width height) differs from, or is the same as, that
# of screenshot BEFORE.
part_changes() { # BEFORE NAME left top width height
    shot "$2"
    differ "$(pixels "$1" "$3" "$4" "$5" "$6")" "$(pixels "$2" "$3" "$4" "$5" "$6")"
}
part_returns() { # BEFORE NAME left top width height
    shot "$2"
    same "$(pixels "$1" "$3" "$4" "$5" "$6")" "$(pixels "$2" "$3" "$4" "$5" "$6")"
}
pixel_leaves() { # NAME left top COLOUR
    shot "$1"
    differ "$(colour "$1" "$2" "$3")" "$4"
}

# Nothing has activated the window yet: the headings still have the layout's fonts.
settled inactive
click 900 470 # empty space: the window becomes active
check "the first activation changes the headings' fonts" \
    eventually part_changes inactive active 20 22 600 24
settled active

lists="608 48 376 29"
click 989 8 # F
check "F shows the font lists" eventually part_changes active lists_shown $lists
click 989 8 # F again
check "F again hides them" eventually part_returns active lists_hidden $lists

panel_colour="srgb(187,201,255)"
click 1005 8 # H
check "H shows the help panel" eventually pixel_becomes help_shown 45 420 "$panel_colour"
# Below the text, over the sheet box E12 (302, 372, 121 x 27).
check "the panel covers the sheet" same "$(colour help_shown 360 395)" "$panel_colour"
click 505 412 # Close
check "Close hides it" eventually pixel_leaves help_closed 45 420 "$panel_colour"
click 1005 8 # H again
check "H shows it again" eventually pixel_becomes help_again 45 420 "$panel_colour"

e2e_summary appearance
