#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer end to end under wine and Xvfb, in a fresh wine prefix: a silent install
# into Program Files with its Start-menu entries and uninstall entry, the installed drill started
# in its folder (as its Start-menu entry starts it) showing its window "Flexoria" with the
# catalogue, a short practice in it (the Alpha box, a tense, typed forms, Test Answers), the trim
# tool saving a trimmed catalogue through the save dialog and the drill opening it, and a silent
# uninstall that removes the program and leaves the user's files.
# Usage: install_e2e.sh BUILD_DIR [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/../../../tests/e2e/lib.sh"
e2e_under_xvfb 1280x1024

build=$(realpath "$1")
shots=${2:-}
installer=$(ls "$build"/Flexoria-*-win64.exe)
# No menu builder: the installer's Start-menu entries would otherwise reach the Linux desktop's
# menus and icons in $HOME.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
e2e_wine_prefix
# Wine links Documents to the Linux user's documents folder: the test's own stays in the prefix.
documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
rm "$documents"
mkdir "$documents"
documents=$documents/Flexoria

programs="$WINEPREFIX/drive_c/Program Files/Flexoria"
windows=$(cd "$(dirname "$0")/.." && pwd)
# same_icon WINDOW ICO: the window's 32 x 32 icon (_NET_WM_ICON, ARGB numbers) is ICO's, pixel for
# pixel.
same_icon() {
    local got want
    got=$(xprop -notype -id "$1" 32c _NET_WM_ICON | sed 's/^[^=]*= //; s/, /\n/g' | sed -n 1,1026p)
    want=$(printf '32\n32\n'
        convert "$2[1]" -depth 8 txt:- | sed -nE 's/.*#([0-9A-F]{6})([0-9A-F]{2}).*/\2\1/p' |
            while read -r argb; do echo $((16#$argb)); done)
    same "$(md5sum <<<"$got")" "$(md5sum <<<"$want")"
}
wine "$installer" /S >/dev/null 2>&1
wineserver -w
check "the installer puts the three programs into Program Files" \
    test -f "$programs/flexoria.exe" -a -f "$programs/flexoria-trim.exe" -a \
    -f "$programs/flexoria-make-catalogue.exe"
check "the installed catalogue is the build's" cmp "$programs/Verb12Data.txt" \
    "$build/data/Verb12Data.txt"
check "the Qt platform plugin is beside the programs" test -f "$programs/platforms/qwindows.dll"
menu=$(dirname "$(find "$WINEPREFIX/drive_c" -name 'Flexoria Trim.lnk' | head -1)")
find "$WINEPREFIX/drive_c" -iname '*.lnk' | grep -i flexoria || true
check "the Start menu has the drill and the trim tool" \
    test -f "$menu/Flexoria.lnk" -a -f "$menu/Flexoria Trim.lnk"
check "Add/Remove Programs lists Flexoria" \
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flexoria' /v UninstallString

# --version of a windowed program: on standard output where that leads somewhere; started with
# neither a console nor a redirection (as from a shortcut), in a message box.
version=$(basename "$installer" -win64.exe)
check "--version is printed where standard output is redirected" \
    same "$(wine "$programs/flexoria.exe" --version | tr -d '\r')" "flexoria ${version#Flexoria-}"
wine start /unix "$programs/flexoria-trim.exe" --version >/dev/null 2>&1
check "--version without a console shows a message box" eventually e2e_find flexoria-trim
shot windows_version_box
box=$(e2e_find flexoria-trim) && xdotool windowfocus --sync "$box" key Return || true
closed() { ! e2e_find flexoria-trim >/dev/null; }
check "the box closes with Return, and the program with it" eventually closed
wineserver -w

# From a console (the command prompt) the version goes into that console: its first line there
# looks as the same text written by `echo` does, and no message box opens. Wine hands the
# console's handles to a windowed program, which writes through them; Windows hands it none, and
# the program attaches to its parent's console instead, which this does not reach.
console_first_line() {
    convert "$work/$1.png" -crop "${WIDTH}x16+$X+$Y" +repage -format '%#' info:
}
in_console() {
    (cd "$programs" && e2e_start wine wineconsole cmd /k "$1")
    e2e_window 'C:\\windows\\system32\\cmd\.exe'
}
in_console "echo flexoria ${version#Flexoria-}"
sleep 1
shot windows_console_echo
echoed=$(console_first_line windows_console_echo)
wineserver -k || true
wineserver -w
in_console "flexoria.exe --version"
shows_version() {
    shot windows_console_version
    same "$(console_first_line windows_console_version)" "$echoed"
}
check "--version started from a console is printed in that console" eventually shows_version
check "and no message box opens" test -z "$(e2e_find flexoria || true)"
wineserver -k || true
wineserver -w

# The drill in the installation's folder, the working folder its Start-menu entry gives it.
(cd "$programs" && e2e_start wine flexoria.exe)
e2e_patience=60 e2e_window Flexoria || true
check "the drill's window opens" test -n "$WINDOW"
first_verb() {
    shot "$1"
    convert "$work/$1.png" -crop "300x20+$((X + 609))+$((Y + 37))" -format '%k' info:
}
check "the drill shows the catalogue's first verb" test "$(first_verb windows_drill)" -gt 1
check "the drill's window has its icon, not Windows' own" same_icon "$WINDOW" "$windows/Flexoria.ico"

# A short practice: "machen" found by the Alpha box, the past chosen, one form typed right, one
# wrong, Test Answers. Wrong and empty boxes turn orange, the right one stays white.
click 600 470 # the first click only activates the window
click 70 61   # the Alpha box (20, 48, 100 x 27)
xdotool type --delay 30 "machen"
xdotool key Return
click 464 61 # the tense list (336, 48, 256 x 27)
xdotool key Down Return # from the present to the past
sleep 0.5
click 250 265 # E5, ich (207, 252, 86 x 27)
xdotool type --delay 30 "machte"
click 250 305 # E6, du (207, 292)
xdotool type --delay 30 "machst"
click 150 136 # Test Answers: panel at 34, 104, button at 52, 20, 129 x 25
white="srgb(255,255,255)"
orange="srgb(249,185,157)"
check "E7, left empty, is marked" eventually pixel_becomes windows_practice 285 352 "$orange"
check "E6, typed wrong, is marked" same "$(colour windows_practice 285 312)" "$orange"
check "E5, typed right, keeps the window colour" same "$(colour windows_practice 285 272)" "$white"
wineserver -k || true

# Trim, then drill: the trim tool started as its Start-menu entry starts it makes Documents\Flexoria
# ready (a copy of the installed catalogue, a list to edit); with a list of two verbs there it
# saves their records through its save dialog; the drill, started in a folder where that file is
# Verb12Data.txt, shows the first of them.
check "the trim tool's Start-menu entry works in the user's folder" \
    grep -qx -- --user-folder <(strings -el "$menu/Flexoria Trim.lnk")
(cd "$programs" && e2e_start wine "$programs/flexoria-trim.exe" --user-folder)
# The title names the folder with its parent, then the program.
e2e_patience=60 e2e_window 'Documents\\Flexoria - Flexoria Trim' || true
check "the trim tool's window opens" test -n "$WINDOW"
check "the trim tool's window has its icon" same_icon "$WINDOW" "$windows/FlexoriaTrim.ico"
check "the user's folder gets a copy of the installed catalogue" \
    cmp "$documents/Verb12Data.txt" "$programs/Verb12Data.txt"
check "the user's folder gets a list to edit" grep -qx $'machen\r' "$documents/listin.txt"
printf 'machen\r\nspielen\r\n' >"$documents/listin.txt"
shot windows_trim
# black_share NAME LEFT TOP WIDTH HEIGHT: of the pixels of ink (grey below 200) inside that part
# of the window, the percentage that is black (grey below 64). A caption drawn in grey looks
# disabled.
black_share() {
    convert "$work/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" -colorspace gray -depth 8 txt:- |
        awk 'NR > 1 { split($2, v, /[(),]/); if (v[2] < 200) ink++; if (v[2] < 64) black++ }
             END { print ink ? int(100 * black / ink) : 0 }'
}
# Inside the buttons' frames and focus marks: most of each caption's ink is black.
check "the caption \"Trim\" is drawn black" test "$(black_share windows_trim 30 13 63 15)" -ge 50
click 447 9 # H (439, 1, 16 x 16)
sleep 0.5
shot windows_trim_help
check "the help's \"Close\" is drawn black" test "$(black_share windows_trim_help 198 173 65 13)" -ge 50
click 230 179 # Close (193, 170, 75 x 19)
sleep 0.5
click 61 20 # Trim (24, 8, 75 x 25)
# The save dialog is the system's, without a title of its own.
e2e_patience=30
check "the trim tool asks where to save" eventually e2e_find ""
e2e_patience=10
check "nothing is saved before a name is given" test ! -e "$documents/trimmed.txt"
shot trim_save_dialog
xdotool type --delay 30 "trimmed.txt"
xdotool key Return
check "the trimmed catalogue is saved" eventually test -s "$documents/trimmed.txt"
infinitives() { awk 'NR % 395 == 1 { print substr($0, 31) }' "$1" | tr -d '\r' | paste -sd,; }
check "it holds the two listed verbs" same "$(infinitives "$documents/trimmed.txt")" "machen,spielen"
wineserver -k || true
mkdir -p "$work/trimmed"
cp "$documents/trimmed.txt" "$work/trimmed/Verb12Data.txt"
(cd "$work/trimmed" && e2e_start wine "$programs/flexoria.exe")
e2e_patience=60 e2e_window Flexoria || true
click 600 470 # the first click only activates the window, which applies its fonts
verb_label() { convert "$work/$1.png" -crop "300x20+$((X + 609))+$((Y + 37))" +repage -format '%#' info:; }
machen=$(verb_label windows_practice)
shows_machen() {
    # Again on each look: a click that came before the window took input did not activate it.
    click 600 470
    shot windows_trimmed_drill
    same "$(verb_label windows_trimmed_drill)" "$machen"
}
check "the drill on the trimmed catalogue shows \"machen\" first" eventually shows_machen
wineserver -k || true

# The user's own files in Documents stay.
wine "$programs/Uninstall.exe" /S >/dev/null 2>&1
wineserver -w
# The uninstaller copies itself elsewhere and runs from there: wait for the folder to go.
e2e_patience=30 eventually test ! -e "$programs/flexoria.exe" >/dev/null || true
check "the uninstaller removes the programs" test ! -e "$programs/flexoria.exe"
check "the uninstaller removes the Start-menu entries" test ! -e "$menu/Flexoria.lnk"
check "the uninstaller leaves the user's files" test -f "$documents/listin.txt" -a -f "$documents/trimmed.txt"
e2e_summary "Windows install"
