#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests must leave in $HOME as they found it: prints the names in $HOME, and every path
# under the folders where desktop programs, toolkits, wine and package tools keep what they write
# (menus, icons, caches, settings, prefixes). The Windows stage's cache of Qt for Windows
# ($FLEXORIA_CACHE, by default in ~/.cache/flexoria) is left out: it is made on purpose.
# Usage: home_listing.sh > BEFORE; ...; home_listing.sh | diff BEFORE -
set -euo pipefail
cd "$HOME"
qt_cache=$(realpath -m "${FLEXORIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flexoria}")
{
    find . -mindepth 1 -maxdepth 1
    for folder in .local .config .cache .wine .fonts .mono .npm Desktop Documents; do
        if [ -d "$folder" ]; then find "$folder" -mindepth 1; fi
    done
} | while IFS= read -r path; do
    case $(realpath -m "$path") in
    "$qt_cache" | "$qt_cache"/*) ;;
    *) printf '%s\n' "$path" ;;
    esac
done | sort -u
