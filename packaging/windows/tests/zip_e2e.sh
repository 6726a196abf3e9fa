#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip, unpacked as a user unpacks it: no file in it carries debug information, and
# its folder holds the same starter list that Documents\Flexoria gets, so that its trim tool,
# started there, reads it and saves a trimmed catalogue.
# Usage: zip_e2e.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../../../tests/e2e/lib.sh"

build=$(realpath "$1")
source=$(realpath "$2")
zip=$(ls "$build"/Flexoria-*-win64.zip)
unzip -q "$zip" -d "$work/unpacked"
folder=$(ls -d "$work"/unpacked/*/)

# debug_sections FILE...: the files with a .debug section, and their sections.
debug_sections() {
    local file
    for file in "$@"; do
        x86_64-w64-mingw32-objdump -h "$file" | awk -v f="${file#"$folder"}" '$2 ~ /^\.debug/ { print f ": " $2 }'
    done
}
mapfile -t binaries < <(find "$folder" -iname '*.exe' -o -iname '*.dll')
check "the zip holds the programs and DLLs" test "${#binaries[@]}" -ge 8
check "no program or DLL in the zip has debug sections" same "$(debug_sections "${binaries[@]}")" ""
check "the zip's folder has the starter list, one verb a line, CR LF" \
    cmp "$folder/listin.txt" <(sed 's/$/\r/' "$source/launch/listin.txt")

e2e_under_xvfb 1024x768
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
e2e_wine_prefix
(cd "$folder" && e2e_start wine flexoria-trim.exe)
e2e_patience=60 e2e_window "Flexoria Trim" || true
check "the zip's trim tool opens" test -n "$WINDOW"
click 61 20 # Trim
e2e_patience=30
# The save dialog, without a title of its own, takes a name; an error box would take nothing.
eventually e2e_find "" >/dev/null || true
shot zip_trim
xdotool type --delay 30 "trimmed.txt"
xdotool key Return
check "it reads the list and saves the listed verbs" eventually test -s "$folder/trimmed.txt"
e2e_summary "Windows zip"
