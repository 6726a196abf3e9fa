#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs answer --help, --help-all and --version, and report wrong arguments on standard
# error with exit code 1, with no display at all (no DISPLAY, no WAYLAND_DISPLAY,
# QT_QPA_PLATFORM unset).
# Usage: command_line_check.sh FLEXORIA FLEXORIA_TRIM VERSION
set -uo pipefail

drill=$1
trim=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

passed=0
failed=0
# holds FILE PATTERN: the file matches the extended regular expression; "" means it is empty.
holds() { if [ -z "$2" ]; then [ ! -s "$1" ]; else grep -qzE -- "$2" "$1"; fi; }
# expect WHAT CODE STDOUT_PATTERN STDERR_PATTERN COMMAND...: the exit code and what each stream
# holds.
expect() {
    local what=$1 code=$2 out=$3 err=$4 got
    shift 4
    timeout 20 "$@" >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" = "$code" ] && holds "$work/out" "$out" && holds "$work/err" "$err"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what (exit $got, expected $code)"
        sed 's/^/    out: /' "$work/out"
        sed 's/^/    err: /' "$work/err"
    fi
}

for program in "$drill" "$trim"; do
    name=$(basename "$program")
    expect "$name --help" 0 "Usage: .*$name.*--help.*--version" "" "$program" --help
    expect "$name -h" 0 "Usage: .*$name" "" "$program" -h
    expect "$name --version" 0 "^$name $version"$'\n'"$" "" "$program" --version
    expect "$name -v" 0 "^$name $version"$'\n'"$" "" "$program" -v
    expect "$name --help-all" 0 "Usage: .*$name.*--help-all" "" "$program" --help-all
    expect "$name with an unknown option" 1 "" "$name: Unknown option 'bogus'.*--help" \
        "$program" --bogus
    expect "$name with Qt's own options" 0 "^$name $version"$'\n'"$" "" \
        "$program" -platform offscreen -style fusion --version
done
expect "flexoria's help names the catalogue argument" 0 "\[catalogue\]" "" "$drill" --help
expect "flexoria with two catalogues" 1 "" "flexoria: too many arguments: a b" "$drill" a b
expect "flexoria-trim's help names --user-folder" 0 "--user-folder" "" "$trim" --help
expect "flexoria-trim with a file argument" 1 "" "flexoria-trim: too many arguments: a" "$trim" a

echo "command line check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
