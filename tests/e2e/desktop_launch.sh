#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop workflow, from the installed desktop entries with a real launcher (gio launch) under
# Xvfb, for a new user with an empty home folder: the drill from the menu on the installed
# catalogue; the trim tool from the menu in Documents/Flexoria, which it makes ready with a
# listin.txt and a link to the installed catalogue, trimming and saving there; the saved catalogue
# opened with the drill as a file manager does; after an upgrade of the installed catalogue,
# the menu's drill and the folder's link both on the new one; and a trimmed catalogue saved over
# the link taking its place, the installed one left as it was; a UTF-8 list of the user's own, not
# in alphabetical order, trimmed over the folder's link, drilled and searched with the Alpha box.
# Usage: desktop_launch.sh BUILD_DIR [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024 "$@"

build=$(realpath "$1")
shots=${2:-}
e2e_workdir

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
applications=$prefix/share/applications
installed=$prefix/share/flexoria/Verb12Data.txt
# An empty home folder, and the desktop's folders in it.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
folder=$HOME/Documents/Flexoria
cd / # a launcher's own folder, neither the catalogue's nor the home folder

# start ENTRY TITLE [FILE]: launches the entry (with FILE, as a file manager's "Open With" does)
# and waits for the window of that title (X's WM_NAME: Qt leaves the program's name out of it); sets window, pid, X, Y, WIDTH and HEIGHT.
start() {
    gio launch "$applications/io.github.flexoria.$1.desktop" ${3:+"$3"}
    window=$(e2e_patience=20 eventually e2e_search "$2")
    pid=$(xdotool getwindowpid "$window")
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
stop() {
    kill "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
}
folder_of() { readlink "/proc/$pid/cwd"; }
# The drill's first header line (at 609, 37): the selected verb's infinitive, as a pixel hash.
first_verb() {
    shot "$1"
    convert "$work/$1.png" -crop "300x20+$((X + 609))+$((Y + 37))" -format '%#' info:
}
lines_of() { tr -cd '\n' <"$1" | wc -c; }
# same_icon WINDOW PNG: the window's _NET_WM_ICON holds PNG's size and, at a few places, its
# pixels (as ARGB numbers).
same_icon() {
    local numbers x y rgba want got
    numbers=$(xprop -notype -id "$1" 32c _NET_WM_ICON | sed 's/^[^=]*= //; s/, /\n/g')
    same "$(sed -n 1,2p <<<"$numbers" | paste -sd x)" 128x128 || return 1
    for xy in 64,20 30,86 64,105 5,5; do
        x=${xy%,*} y=${xy#*,}
        rgba=$(convert "$2" -crop "1x1+$x+$y" -depth 8 -format '%[hex:p{0,0}]' info:)
        want=$(( 16#${rgba:6:2} << 24 | 16#${rgba:0:6} ))
        got=$(sed -n "$((3 + y * 128 + x))p" <<<"$numbers")
        same "$got" "$want" || return 1
    done
}
# answer TITLE SHOT NAME: in the file dialog of that title, once open, types NAME and Return;
# false when no such dialog opens.
answer() {
    local dialog
    dialog=$(e2e_patience=20 eventually e2e_search "$1" || true)
    [ -n "$dialog" ] || { echo "no dialog '$1'"; return 1; }
    sleep 0.5
    shot "$2"
    xdotool windowfocus --sync "$dialog" || true
    xdotool type --delay 20 "$3"
    xdotool key Return
}

# 1. The drill from the menu, on the installed catalogue.
start Flexoria '^Flexoria$'
check "the drill's window opens without a message box first" same "${WIDTH}x${HEIGHT}" "1020x500"
check "the drill's title is its name" same "$(xdotool getwindowname "$window")" "Flexoria"
check "the drill's window icon is its installed icon" same_icon "$window" \
    "$prefix/share/icons/hicolor/128x128/apps/io.github.flexoria.Flexoria.png"
check "the drill runs in the installed catalogue's folder" same "$(folder_of)" \
    "$prefix/share/flexoria"
default_verb=$(first_verb drill_menu)
blank=$(convert -size 300x20 xc:"$(convert "$work/drill_menu.png" \
    -format "%[pixel:p{$((X + 905)),$((Y + 40))}]" info:)" -format '%#' info:)
check "the drill shows the first verb" differ "$default_verb" "$blank"
stop
check "the drill leaves the home folder alone" same "$(ls -A "$HOME" | grep -v '^\.')" ""

# 2. The trim tool from the menu: its folder, made ready, named in its title as the drill names
# its catalogue.
start FlexoriaTrim '^Documents/Flexoria - Flexoria Trim$'
check "the trim tool's title names its folder" same "$(xdotool getwindowname "$window")" \
    "Documents/Flexoria - Flexoria Trim"
# X's legacy title, which older window managers and task bars show, holds the whole title.
legacy_title() { xprop -notype -id "$1" WM_NAME | sed 's/^WM_NAME = //'; }
check "and so does its legacy title" same "$(legacy_title "$window")" \
    '"Documents/Flexoria - Flexoria Trim"'
check "the trim tool's window icon is its installed icon" same_icon "$window" \
    "$prefix/share/icons/hicolor/128x128/apps/io.github.flexoria.FlexoriaTrim.png"
check "the trim tool runs in Documents/Flexoria" same "$(folder_of)" "$folder"
check "a listin.txt is ready to edit" test -s "$folder/listin.txt"
check "Verb12Data.txt links to the installed catalogue" same \
    "$(readlink "$folder/Verb12Data.txt")" "$installed"
shot trim_menu
# The user edits the list: the sample's verbs and one more, saved by an editor with LF endings.
wanted=$(( $(lines_of "$folder/listin.txt") + 1 ))
printf 'lernen\n' >>"$folder/listin.txt"
# "Trim" at 24, 8, 75 x 25: both files are read, then the save dialog opens.
xdotool mousemove --window "$window" 61 20 click 1
check "the trim tool read both files and asks where to save" answer 'Save As' trim_save mine.txt
for _ in $(seq 50); do [ -s "$folder/mine.txt" ] && break; sleep 0.2; done
check "a bare file name saves in Documents/Flexoria" test -s "$folder/mine.txt"
check "every listed verb gave one record" same "$(lines_of "$folder/mine.txt")" \
    "$((wanted * 395))"
stop

# 3. The saved catalogue, opened with the drill from a file manager.
start Flexoria '^mine.txt - Flexoria$' "$folder/mine.txt"
check "the drill opens the saved catalogue without a message box" same "${WIDTH}x${HEIGHT}" \
    "1020x500"
check "the drill's title names the catalogue" same "$(xdotool getwindowname "$window")" \
    "mine.txt - Flexoria"
check "and so does its legacy title" same "$(legacy_title "$window")" '"mine.txt - Flexoria"'
own_verb=$(first_verb drill_own)
check "the drill shows the saved catalogue's first verb, not the installed one's" \
    differ "$own_verb" "$default_verb"
stop

# 3b. The same from the menu: the entry's action asks for the catalogue in Documents/Flexoria. The
# action's Exec line is run as a desktop runs it (gio launch has no way to pick an action).
action=$(sed -n '/^\[Desktop Action choose-catalogue\]/,/^\[/s/^Exec=//p' \
    "$applications/io.github.flexoria.Flexoria.desktop")
(cd "$prefix/share/flexoria" && exec $action >/dev/null 2>&1 &)
check "the menu's action asks for a catalogue" answer '^Drill a Catalogue$' drill_choose mine.txt
window=$(e2e_patience=20 eventually e2e_find 'mine.txt - Flexoria' ||
    true)
check "a bare name opens the saved catalogue from Documents/Flexoria" test -n "$window"
if [ -n "$window" ]; then
    pid=$(xdotool getwindowpid "$window")
    stop
fi

# 4. An upgrade installs a new catalogue (here: without its first verb), as dpkg does: a new
# file renamed over the old one.
tail -n +396 "$installed" >"$installed.new"
mv "$installed.new" "$installed"
check "the folder's Verb12Data.txt is the upgraded catalogue" cmp "$folder/Verb12Data.txt" \
    "$installed"
start Flexoria '^Flexoria$'
check "the drill from the menu shows the upgraded catalogue" differ "$(first_verb drill_upgraded)" \
    "$default_verb"
stop
# A trimmed catalogue saved as the folder's Verb12Data.txt takes the link's place; the installed
# catalogue, which the link pointed to, stays as it was.
cp "$installed" "$work/installed.before"
start FlexoriaTrim '^Documents/Flexoria - Flexoria Trim$'
xdotool mousemove --window "$window" 61 20 click 1
check "the trim tool asks where to save" answer 'Save As' trim_over_link Verb12Data.txt
check "the saved catalogue takes the link's place" eventually test ! -L "$folder/Verb12Data.txt"
check "the folder's catalogue holds the listed verbs" same \
    "$(lines_of "$folder/Verb12Data.txt")" "$((wanted * 395))"
check "the installed catalogue stays as it was" cmp "$installed" "$work/installed.before"
stop
# The manual page's example, as root too: flexoria-make-catalogue writing the folder's link to the
# installed catalogue replaces the link, as the trim tool does; the installed catalogue stays.
rm "$folder/Verb12Data.txt"
ln -s "$installed" "$folder/Verb12Data.txt"
printf 'lernen | nons | haben | | to learn\n' >"$work/my-verbs.txt"
check "flexoria-make-catalogue saves over the folder's link" \
    "$prefix/bin/flexoria-make-catalogue" "$work/my-verbs.txt" "$folder/Verb12Data.txt"
check "flexoria-make-catalogue's catalogue takes the link's place" same \
    "$(test -L "$folder/Verb12Data.txt" || lines_of "$folder/Verb12Data.txt")" 395
check "the installed catalogue stays as it was" cmp "$installed" "$work/installed.before"
# The user's own choice stays: a catalogue put in place of the link is not replaced.
cp "$folder/mine.txt" "$folder/own.txt"
mv "$folder/own.txt" "$folder/Verb12Data.txt"
start FlexoriaTrim '^Documents/Flexoria - Flexoria Trim$'
check "the user's own Verb12Data.txt stays" cmp "$folder/Verb12Data.txt" "$folder/mine.txt"
stop

# 5. The user's own list, saved by an editor as UTF-8 with umlaut verbs and not in alphabetical
# order, trimmed and saved over the folder's link; then drilled, and the Alpha box finds a verb of
# it in the list's order.
rm "$folder/Verb12Data.txt"
ln -s "$installed" "$folder/Verb12Data.txt"
printf '\xc3\xbcben\nm\xc3\xb6gen\nfahren\nlernen\n' >"$folder/listin.txt"
start FlexoriaTrim '^Documents/Flexoria - Flexoria Trim$'
xdotool mousemove --window "$window" 61 20 click 1
check "the trim tool asks where to save the list's verbs" answer 'Save As' trim_utf8 Verb12Data.txt
check "the saved catalogue takes the link's place" eventually test ! -L "$folder/Verb12Data.txt"
check "every verb of the UTF-8 list gave its record" same "$(lines_of "$folder/Verb12Data.txt")" \
    "$((4 * 395))"
check "the installed catalogue stays as it was" cmp "$installed" "$work/installed.before"
stop
# What the drill's header shows for "fahren": a catalogue of that record alone, its window made
# active by a click into the Alpha box as below, which applies the window's fonts.
sed -n "$((2 * 395 + 1)),$((3 * 395))p" "$folder/Verb12Data.txt" >"$work/fahren.txt"
start Flexoria '^fahren.txt - Flexoria$' "$work/fahren.txt"
xdotool mousemove --window "$window" 70 61 click 1
sleep 0.5
fahren=$(first_verb drill_fahren)
stop
start Flexoria '^Verb12Data.txt - Flexoria$' "$folder/Verb12Data.txt"
check "the drill opens the list's first verb, not fahren" differ "$(first_verb drill_utf8)" \
    "$fahren"
# The Alpha box at 20, 48, 100 x 27: "fah" and Return.
xdotool mousemove --window "$window" 70 61 click 1
xdotool type --delay 50 fah
xdotool key Return
sleep 0.5
check "the Alpha box selects fahren in the list's order" same "$(first_verb drill_alpha)" \
    "$fahren"
stop

e2e_summary "desktop launch"
