#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests must leave in $HOME as they found it: prints the names in $HOME, and every path
# under the folders where desktop programs, toolkits, wine and package tools keep what they write
# (menus, icons, caches, settings, prefixes). The build stages' cache of Qt for Windows and for
# the browser ($FLEXORIA_CACHE, by default ~/.cache/flexoria) is left out: it is made on purpose.
# Usage: home_listing.sh > BEFORE; ...; home_listing.sh | diff BEFORE -
set -euo pipefail
cd "$HOME"
cache=${FLEXORIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flexoria}
# The cache by its own path (its links, such as the browser stage's to emscripten, lead out of it)
# and by the folder it is, should its path run through a link.
cache_path=$(realpath -ms "$cache")
cache_folder=$(realpath -m "$cache")
{
    find . -mindepth 1 -maxdepth 1
    for folder in .local .config .cache .wine .fonts .mono .npm Desktop Documents; do
        if [ -d "$folder" ]; then find "$folder" -mindepth 1; fi
    done
} | while IFS= read -r path; do
    case $(realpath -ms "$path")/ in
    "$cache_path"/* | "$cache_folder"/*) ;;
    *) printf '%s\n' "$path" ;;
    esac
done | sort -u
