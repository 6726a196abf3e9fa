#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build end to end: the site served on 127.0.0.1, headless Chromium driven through
# puppeteer-core (browser_check.mjs: the drill's lookup, typing, Test Answers read from the
# screenshot, Show Correct and Restore; the trim tool's download), and the downloaded file compared
# byte for byte with what the desktop trim tool saves for the same list and catalogue (run under
# Xvfb, its save dialog answered with xdotool).
# Usage: browser_check.sh SITE_DIR DESKTOP_TRIM CATALOGUE NODE_MODULES [SCREENSHOT_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/e2e/lib.sh"
e2e_under_xvfb 1280x1024

site=$(realpath "$1")
desktop_trim=$(realpath "$2")
catalogue=$(realpath "$3")
export FLEXORIA_NODE_MODULES=$4
shots=${5:-}

# The desktop tool on the default catalogue, with a list that has a reflexive verb, an umlaut
# and a verb the catalogue lacks.
mkdir -p "$work/desktop"
cd "$work/desktop"
ln -s "$catalogue" Verb12Data.txt
printf 'fahren\nsich waschen\n\xc3\xa4rgern\nnichtda\n' >listin.txt
e2e_start "$desktop_trim"
e2e_window "Flexoria Trim"
xdotool mousemove --window "$WINDOW" 61 20 click 1 # "Trim"
e2e_window "Save As"
xdotool windowfocus --sync "$WINDOW" || true
xdotool type --delay 20 "$work/desktop/out.txt"
xdotool key Return
check "the desktop tool saves its file" eventually test -s out.txt

# The site, and the site without its catalogue, each on a port of its own choosing.
serve() { # FOLDER NAME: sets $address
    node "$here/../serve.mjs" "$1" 0 >"$work/$2.log" 2>&1 &
    e2e_pids+=($!)
    address=$(eventually grep -o 'http://127.0.0.1:[0-9]*/' "$work/$2.log") ||
        { cat "$work/$2.log"; exit 1; }
}
mkdir -p "$work/bare-site"
for file in "$site"/*; do [ "${file##*/}" = Verb12Data.txt.gz ] || ln -s "$file" "$work/bare-site/"; done
serve "$work/bare-site" bare
export FLEXORIA_BARE_SITE=$address
serve "$site" site

check "the drill and the trim tool work in the browser" \
    node "$here/browser_check.mjs" "$address" "$catalogue" "$work" ${shots:+"$shots"}
check "the download holds the bytes the desktop tool saves" \
    cmp "$work/downloads/kurz.txt" "$work/desktop/out.txt"
e2e_summary "browser"
