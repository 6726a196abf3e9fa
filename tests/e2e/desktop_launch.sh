#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts both programs from their installed
# desktop entries with a real launcher (gio launch), as a desktop's menu does, under Xvfb:
# the drill runs in the installed catalogue's folder and shows its main window with the first
# verb; the trim tool runs in the home folder, reads listin.txt and Verb12Data.txt there, and its
# save dialog saves there.
# Usage: desktop_launch.sh BUILD_DIR [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024

build=$(realpath "$1")
shots=${2:-}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
applications=$prefix/share/applications
export HOME=$work/home
mkdir -p "$HOME"
cd / # a launcher's own folder, neither the catalogue's nor the home folder

# The drill, from its entry.
gio launch "$applications/io.github.flexoria.Flexoria.desktop"
e2e_window Flexoria
e2e_pids+=("$(xdotool getwindowpid "$WINDOW")")
# A message box about a missing catalogue would come first, with a size of its own.
check "the drill's main window opens" same "${WIDTH}x${HEIGHT}" "1020x500"
check "the drill runs in the catalogue's folder" same "$(readlink "/proc/${e2e_pids[0]}/cwd")" \
    "$prefix/share/flexoria"
settled desktop_launch_drill
# The first header line (at 609, 37) shows the first verb: more than the background's colour.
colours=$(convert "$work/desktop_launch_drill.png" -crop "200x20+$((X + 609))+$((Y + 40))" -format %k info:)
check "the drill shows the first verb" test "$colours" -gt 1

# The trim tool, from its entry, with the two files it reads in the home folder.
cp "$prefix/share/flexoria/Verb12Data.txt" "$HOME/"
printf 'abbauen\r\n' >"$HOME/listin.txt"
gio launch "$applications/io.github.flexoria.FlexoriaTrim.desktop"
e2e_window "Flexoria Trim"
trim=$WINDOW
e2e_pids+=("$(xdotool getwindowpid "$trim")")
check "the trim tool runs in the home folder" same "$(readlink "/proc/${e2e_pids[1]}/cwd")" "$HOME"
# "Trim" at 24, 8, 75 x 25: both files are read, then the save dialog opens.
xdotool mousemove --window "$trim" 61 20 click 1
check "the trim tool read both files and asks where to save" e2e_window "Save As"
if [ -n "$WINDOW" ]; then
    [ -z "$shots" ] || shot desktop_launch_trim
    xdotool windowfocus --sync "$WINDOW" || true
    xdotool type --delay 20 "out.txt"
    xdotool key Return
    check "a bare file name saves in the home folder" eventually test -s "$HOME/out.txt"
fi

e2e_summary "desktop launch"
