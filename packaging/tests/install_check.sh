#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix (cmake --install BUILD --prefix DIR) and checks what
# lands there: exactly the expected files, both programs, the catalogue byte for byte, the icons
# the desktop entries name, entries whose paths point into the prefix, and AppStream metadata.
# The freedesktop.org validators (desktop-file-validate, appstreamcli) must accept them.
# Usage: install_check.sh BUILD_DIR SOURCE_CATALOGUE
set -euo pipefail

source "$(dirname "$0")/../../tests/e2e/lib.sh"

build=$1
catalogue=$2
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

value() { sed -n "s/^$2=//p" "$1" | head -1; } # value ENTRY KEY

app=io.github.flexoria.Flexoria
trim=io.github.flexoria.FlexoriaTrim
share=$prefix/share
drill_entry=$share/applications/$app.desktop
trim_entry=$share/applications/$trim.desktop

(cd "$prefix" && find . -type f | sort) >"$work/files"
cat >"$work/expected" <<LIST
./bin/flexoria
./bin/flexoria-make-catalogue
./bin/flexoria-trim
./share/applications/$app.desktop
./share/applications/$trim.desktop
./share/doc/flexoria/changelog.Debian.gz
./share/doc/flexoria/copyright
./share/doc/flexoria/data-format.md
$(cd "$(dirname "$0")/../../docs" && find images -type f | sort | sed 's|^|./share/doc/flexoria/|')
./share/doc/flexoria/using.md
./share/flexoria/Verb12Data.txt
./share/icons/hicolor/128x128/apps/$app.png
./share/icons/hicolor/128x128/apps/$trim.png
./share/icons/hicolor/scalable/apps/$app.svg
./share/icons/hicolor/scalable/apps/$trim.svg
./share/man/man1/flexoria-make-catalogue.1.gz
./share/man/man1/flexoria-trim.1.gz
./share/man/man1/flexoria.1.gz
./share/metainfo/$app.metainfo.xml
LIST
check "the installed files" diff "$work/expected" "$work/files"
check "flexoria is executable" test -x "$prefix/bin/flexoria"
check "flexoria-trim is executable" test -x "$prefix/bin/flexoria-trim"
check "the catalogue is installed unchanged" cmp "$catalogue" "$share/flexoria/Verb12Data.txt"

for entry in "$drill_entry" "$trim_entry"; do
    id=$(basename "$entry" .desktop)
    check "$id.desktop passes desktop-file-validate" desktop-file-validate "$entry"
    check "$id's icon is named by the entry's id" same "$(value "$entry" Icon)" "$id"
    check "$id's icon is a scalable icon" grep -q "<svg" "$share/icons/hicolor/scalable/apps/$id.svg"
done

# The drill opens "Verb12Data.txt" in its working folder: its entry starts it there.
check "the drill starts in the catalogue's folder" same "$(value "$drill_entry" Path)" \
    "$share/flexoria"
check "the drill's entry runs the installed drill on an opened file" \
    same "$(value "$drill_entry" Exec)" "$prefix/bin/flexoria %f"
# The trim tool works in the user's Flexoria folder, which it makes ready itself.
check "the trim tool starts in the user's folder" same "$(value "$trim_entry" Exec)" \
    "$prefix/bin/flexoria-trim --user-folder"
check "the trim tool's entry has no working folder of its own" same "$(value "$trim_entry" Path)" ""
check "the trim tool's entry looks for the installed program" same \
    "$(value "$trim_entry" TryExec)" "$prefix/bin/flexoria-trim"

metainfo=$share/metainfo/$app.metainfo.xml
check "the metadata passes appstreamcli validate" appstreamcli validate --no-net "$metainfo"
check "the metadata launches the drill's entry" \
    grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo"
check "the installed tree passes appstreamcli validate-tree" \
    appstreamcli validate-tree --no-net "$prefix"

e2e_summary "install check"
