#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An upgrade under wine, in a fresh prefix: the installer of this build's version, then one of a
# higher version over it (both made by cpack from the build folder; the older one carries a
# program that the newer one no longer has). After the upgrade there is one Start-menu folder,
# one uninstall entry, of the newer version, and nothing of the older one's programs; the
# learner's Documents\Flexoria is as it was. The drill is offered for text files under "Open
# with" without becoming their program, and opens a file it is given so; its Start-menu entry for
# a catalogue of one's own asks for one. The uninstaller removes the Open-with entry and the
# registry keys it made.
# Usage: upgrade_e2e.sh BUILD_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/../../../tests/e2e/lib.sh"
e2e_under_xvfb 1280x1024

build=$(realpath "$1")
version=$2
newer=$version.1
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT

# The older installer has one program more, flexoria-old.exe, as if a later version dropped it.
mkdir -p "$work/dropped"
cp "$build/drill/flexoria.exe" "$work/dropped/flexoria-old.exe"
(cd "$build" && cpack -G NSIS -R "$version" -B "$work/older" \
    -D CPACK_INSTALLED_DIRECTORIES="$work/dropped;." >/dev/null)
(cd "$build" && cpack -G NSIS -R "$newer" -B "$work/newer" >/dev/null)

e2e_wine_prefix
documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
rm "$documents"
mkdir -p "$documents/Flexoria"
printf 'lesen\r\n' >"$documents/Flexoria/listin.txt"
programs="$WINEPREFIX/drive_c/Program Files/Flexoria"
menus="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
classes='HKLM\Software\Classes'
# reg_value KEY NAME: the value's data, or nothing when there is no such value.
reg_value() {
    { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
        awk -v n="$2" '$1 == n { sub(/^[ ]*[^ ]+[ ]+REG_[A-Z_]+[ ]*/, ""); print }'
}
# The same for the key's default value.
reg_default() {
    { wine reg query "$1" /ve 2>/dev/null || true; } | tr -d '\r' | sed -n 's/^.*REG_SZ[ ]*//p' |
        grep -vx '(value not set)' || true
}
has_key() { wine reg query "$1" >/dev/null 2>&1; }
lacks_key() { ! has_key "$1"; }
txt_before=$(reg_default "$classes\\.txt")

wine "$work"/older/Flexoria-*-win64.exe /S >/dev/null 2>&1
wineserver -w
check "the older version installs its programs" test -f "$programs/flexoria-old.exe"
check "its Start-menu folder is called Flexoria" test -d "$menus/Flexoria"

wine "$work"/newer/Flexoria-*-win64.exe /S >/dev/null 2>&1
wineserver -w
folders() { find "$menus" -mindepth 1 -maxdepth 1 -iname '*flexoria*' -printf '%f\n' | sort | paste -sd,; }
check "one Start-menu folder after the upgrade" same "$(folders)" "Flexoria"
shortcuts() { find "$menus/Flexoria" -name '*.lnk' -printf '%f\n' | sort | paste -sd,; }
check "with the four entries" same "$(shortcuts)" \
    "Drill a Catalogue of Your Own.lnk,Flexoria Trim.lnk,Flexoria.lnk,Uninstall.lnk"
entries() {
    wine reg query "$uninstall" 2>/dev/null | tr -d '\r' | while read -r key; do
        [ -n "$key" ] && reg_value "$key" DisplayName
    done | grep -ci flexoria || true
}
check "one uninstall entry" same "$(entries)" 1
check "of the newer version" same "$(reg_value "$uninstall\\Flexoria" DisplayVersion)" "$newer"
check "the older version's programs are gone" test ! -e "$programs/flexoria-old.exe"
check "the newer one's are there" test -f "$programs/flexoria.exe" -a -f "$programs/Uninstall.exe"
check "the learner's folder is as it was" same "$(cat "$documents/Flexoria/listin.txt")" $'lesen\r'

# Open with: an application entry and a place in the list of .txt, the default left alone.
check "the drill is offered for .txt" has_key "$classes\\.txt\\OpenWithList\\flexoria.exe"
check "the default program of .txt is still the one before" same "$(reg_default "$classes\\.txt")" "$txt_before"
command=$(reg_default "$classes\\Applications\\flexoria.exe\\shell\\open\\command")
check "the drill's open command passes the file" same "$command" '"C:\Program Files\Flexoria\flexoria.exe" "%1"'
# The command as the shell runs it, on a catalogue of the learner's: its program, the file.
cp "$programs/Verb12Data.txt" "$documents/Flexoria/Übungen.txt"
program=$(sed 's/^"\([^"]*\)".*/\1/' <<<"$command")
e2e_start wine "$program" 'C:\users\'"$(id -un)"'\Documents\Flexoria\Übungen.txt'
e2e_patience=60 e2e_window "Übungen.txt - Flexoria" || true
check "the drill opened from Open with names the file in its title" test -n "$WINDOW"
wineserver -k || true
wineserver -w
check "the entry for a catalogue of one's own asks for it" \
    grep -qx -- --choose-catalogue <(strings -el "$menus/Flexoria/Drill a Catalogue of Your Own.lnk")
(cd "$programs" && e2e_start wine flexoria.exe --choose-catalogue)
e2e_patience=60
check "an open dialog comes" eventually e2e_find "Drill a Catalogue"
wineserver -k || true
wineserver -w

wine "$programs/Uninstall.exe" /S >/dev/null 2>&1
wineserver -w
e2e_patience=30 eventually test ! -e "$programs/flexoria.exe" >/dev/null || true
check "the uninstaller removes the programs" test ! -e "$programs/flexoria.exe"
check "and the Start-menu folder" test ! -e "$menus/Flexoria"
check "and the Open-with entry" lacks_key "$classes\\.txt\\OpenWithList\\flexoria.exe"
check "and the application entry" lacks_key "$classes\\Applications\\flexoria.exe"
check "and the vendor's key" lacks_key 'HKLM\Software\Flexoria Project'
check "and the uninstall entry" lacks_key "$uninstall\\Flexoria"
check "the learner's folder stays" test -f "$documents/Flexoria/listin.txt"
e2e_summary "Windows upgrade"
