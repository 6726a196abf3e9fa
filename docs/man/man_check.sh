#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every manual page renders with man, has a NAME line that lexgrog (and so whatis and apropos)
# can read, passes mandoc's lint with no warning, and names the project's version.
# Usage: man_check.sh MAN_FOLDER VERSION
set -uo pipefail

folder=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@" >"$work/out" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
        sed 's/^/    /' "$work/out"
    fi
}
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

echo "man check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
