#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs flexoria under Xvfb and drives Copy, Paste, F5 and the Alpha box's Return key through the
# real X clipboard, which xclip reads and writes; box texts are read back by Copy and xclip.
# Usage: editing_clipboard.sh PATH/TO/flexoria PATH/TO/make_catalogue [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

shots=${3:-}
# Records: "sich aaaaaen" (present: boxes of columns 2 to 4), "aaaaben", "aaaacen" (whose forms
# are "aaaacen" and the box number).
e2e_drill "$1" "$2" LC_ALL=C.UTF-8

# The layout's positions: the middle of each control.
E5="250 265" E6="250 305" E7="250 345" ALPHA="70 61" COPY="263 236" PASTE="343 236"
SHOW_ALL="364 136"
clipboard_is() { same "$(clipboard)" "$1"; }

# Without a window manager the first click only activates the window: make it on a blank spot.
click 600 470

# Copy puts the whole text of the active box on the X clipboard.
click $E5
xdotool type --delay 30 "lerne"
click $COPY
check "Copy in E5" eventually clipboard_is "lerne"

# Text another program put on the clipboard is what Paste inserts at the caret: into E6, which
# holds "lernt", between "ler" and "nt".
printf 'gr\xc3\xbc\xc3\x9fen' | xclip -i -selection clipboard
eventually clipboard_is "grüßen" >/dev/null
click $E6
xdotool type --delay 30 "lernt"
xdotool key Left Left
click $PASTE
click $COPY
check "Paste into E6 of xclip's text at the caret" eventually clipboard_is "lergrüßennt"

# F5 inserts "ä" at the caret, through the clipboard.
click $E7
xdotool type --delay 30 "Mnner"
xdotool key Home Right F5
check "clipboard after F5" eventually clipboard_is "ä"
click $COPY
check "F5 in E7" eventually clipboard_is "Männer"

# Return in the Alpha box moves the verb list to "aaaacen"; Show All then shows its forms.
click $ALPHA
xdotool type --delay 30 "aaaac"
xdotool key Return
click $SHOW_ALL
click $E5
click $COPY
check "E5 after the lookup and Show All" eventually clipboard_is "aaaacen5"

[ -z "$shots" ] || shot editing_clipboard
e2e_summary "editing clipboard"
