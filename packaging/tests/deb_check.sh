#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a temporary folder and checks its control fields
# (the Qt libraries and the platform plugins as dependencies) and its contents: the programs,
# stripped, without .comment sections, built with Debian's hardening flags, under /usr/bin;
# desktop entries that name the /usr paths; and lintian's verdict.
# Usage: deb_check.sh BUILD_DIR
set -euo pipefail

source "$(dirname "$0")/../../tests/e2e/lib.sh"

build=$1
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/flexoria_*.deb)

has() { grep -qE "$1" <<<"$2" || { echo "'$1' not in: $2"; return 1; }; }

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    check "depends on $library" has "(^|, )$library( |,|$)" "$depends"
done
check "package name" has "^flexoria$" "$(dpkg-deb -f "$deb" Package)"
check "maintainer" has "<.+@.+>" "$(dpkg-deb -f "$deb" Maintainer)"
check "section" has "^education$" "$(dpkg-deb -f "$deb" Section)"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/flexoria ./usr/bin/flexoria-trim ./usr/share/flexoria/Verb12Data.txt \
    ./usr/share/applications/io.github.flexoria.Flexoria.desktop \
    ./usr/share/applications/io.github.flexoria.FlexoriaTrim.desktop \
    ./usr/share/icons/hicolor/scalable/apps/io.github.flexoria.Flexoria.svg \
    ./usr/share/metainfo/io.github.flexoria.Flexoria.metainfo.xml; do
    check "contains $path" has "^$path$" "$contents"
done

dpkg-deb -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/io.github.flexoria.Flexoria.desktop
check "the drill's entry starts it in /usr/share/flexoria" has "^Path=/usr/share/flexoria$" \
    "$(cat "$entry")"
check "the drill's entry runs /usr/bin/flexoria" has "^Exec=/usr/bin/flexoria %f$" "$(cat "$entry")"
for program in flexoria flexoria-trim flexoria-make-catalogue; do
    binary=$work/root/usr/bin/$program
    check "$program is stripped" bash -c "! readelf -S '$binary' | grep -q debug_info"
    check "$program has no .comment section" bash -c "! readelf -S '$binary' | grep -q '\.comment'"
    # Debian's hardening: relocations read-only and bound at start.
    check "$program is linked with relro and bindnow" bash -c \
        "readelf -lW '$binary' | grep -q GNU_RELRO && readelf -d '$binary' | grep -q BIND_NOW"
done

# lintian: no error, and no warning but the one that a first upload without a bug to close
# always gets.
lintian "$deb" >"$work/lintian" 2>&1 || true
check "lintian finds no errors and no warnings" bash -c \
    "! grep -E '^[EW]: ' '$work/lintian' | grep -v ' initial-upload-closes-no-bugs '"

e2e_summary "deb check"
