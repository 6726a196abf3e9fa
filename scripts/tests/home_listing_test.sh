#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/home_listing.sh in homes of its own: one that has none of the folders it looks into
# (a fresh machine's), one where a test left a menu entry behind, and the build stages' cache,
# which it leaves out with the links inside it.
#
#   home_listing_test.sh SCRIPTS_FOLDER
set -euo pipefail
listing=$1/home_listing.sh
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failures=0
expect() { # name, expected listing
    local output status=0
    output=$(HOME=$home XDG_CACHE_HOME= FLEXORIA_CACHE= bash "$listing" 2>&1) || status=$?
    if [ "$status" != 0 ] || [ "$output" != "$2" ]; then
        printf 'FAIL: %s: status %s, listing:\n%s\n' "$1" "$status" "$output"
        failures=$((failures + 1))
    fi
}

expect "an empty home" ""
mkdir -p "$home/.cache/flexoria/qt" "$home/.local/share/applications/wine"
touch "$home/.local/share/applications/wine/flexoria.desktop"
ln -s /usr/bin "$home/.cache/flexoria/qt/bin"
expect "a menu entry left behind, the Qt cache left out" "./.cache
./.local
.local/share
.local/share/applications
.local/share/applications/wine
.local/share/applications/wine/flexoria.desktop"
[ "$failures" -eq 0 ]
