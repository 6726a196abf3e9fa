#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every manual page renders with man, has a NAME line that lexgrog (and so whatis and apropos)
# can read, passes mandoc's lint with no warning, and names the project's version.
# Usage: man_check.sh MAN_FOLDER VERSION
set -euo pipefail

folder=$1
version=$2
source "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_workdir

renders() { # the page renders with no complaint, and its text has a DESCRIPTION
    MANWIDTH=80 man -l "$1" >"$work/page" 2>"$work/err" && [ ! -s "$work/err" ] &&
        grep -q '^DESCRIPTION' "$work/page" || { cat "$work/err"; return 1; }
}
quiet_lint() { # mandoc prints nothing for a clean page
    mandoc -Tlint -W warning "$1" >"$work/lint" 2>&1
    [ ! -s "$work/lint" ] || { cat "$work/lint"; return 1; }
}

for page in flexoria flexoria-trim flexoria-make-catalogue; do
    file=$folder/$page.1
    check "$page.1 renders with man -l" renders "$file"
    check "$page.1 passes mandoc -Tlint" quiet_lint "$file"
    check "$page.1 has a NAME line for whatis" grep -q ": \"$page - " \
        <(lexgrog "$file")
    check "$page.1 names version $version" grep -q "^\.TH .*\"Flexoria $version\"" "$file"
done

e2e_summary "man check"
