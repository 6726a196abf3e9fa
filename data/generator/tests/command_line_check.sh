#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The generator as users run it: its exit status and what it writes to standard output and
# standard error, for a good list, a faulty list, and wrong usage.
# Usage: command_line_check.sh GENERATOR VERSION
set -uo pipefail
generator=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect STATUS STDOUT_PATTERN STDERR_PATTERN ARGS...: runs the generator with ARGS and checks
# its exit status and that each stream matches its pattern (grep -E; "^$" for nothing).
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    "$generator" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local problem=""
    [ "$got" -eq "$status" ] || problem="exit status $got, expected $status"
    if [ "$out" = "^$" ]; then [ -s "$work/out" ] && problem+=" standard output not empty"
    else grep -qE "$out" "$work/out" || problem+=" standard output lacks /$out/"; fi
    if [ "$err" = "^$" ]; then [ -s "$work/err" ] && problem+=" standard error not empty"
    else grep -qE "$err" "$work/err" || problem+=" standard error lacks /$err/"; fi
    if [ -n "$problem" ]; then
        failed=$((failed + 1))
        echo "FAIL: $* :$problem"
        sed 's/^/    out: /' "$work/out" | head -5
        sed 's/^/    err: /' "$work/err" | head -5
    fi
}

printf '# two verbs\nlernen | nons | haben | | to learn\nregnen | nons | haben | | to rain | | es\n' \
    >"$work/good.txt"
printf 'lernen | nons | haben | | to learn\n\nan+rufen | nons | haben | | to phone\n' >"$work/kind.txt"
printf 'lernen | nons | werden | | to learn\n' >"$work/aux.txt"
printf 'lernen | nons | haben\n' >"$work/columns.txt"

expect 0 "^flexoria-make-catalogue $version\$" "^$" --version
expect 0 "^usage: flexoria-make-catalogue SOURCE \[OUTPUT\]" "^$" --help
expect 0 "to learn" "^$" "$work/good.txt"
expect 0 "^$" "^$" "$work/good.txt" "$work/written.txt"
cmp -s <("$generator" "$work/good.txt") "$work/written.txt" ||
    { failed=$((failed + 1)); echo "FAIL: the file differs from standard output"; }

# a faulty list: SOURCE:LINE: reason, status 1, and no output file left behind
expect 1 "^$" "^$work/kind.txt:3: the kind \"nons\" does not fit" "$work/kind.txt" "$work/kind.out"
[ ! -e "$work/kind.out" ] || { failed=$((failed + 1)); echo "FAIL: output written for a faulty list"; }
expect 1 "^$" "^$work/aux.txt:1: the auxiliary must be haben or sein" "$work/aux.txt"
expect 1 "^$" "^$work/columns.txt:1: 5 to 7 columns" "$work/columns.txt"
expect 1 "^$" "cannot read $work/missing.txt" "$work/missing.txt"
expect 1 "^$" "cannot write $work/no/such/folder" "$work/good.txt" "$work/no/such/folder"

# usage errors: status 2 and the usage line
expect 2 "^$" "no source list given"
expect 2 "^$" "unknown option --output" --output "$work/good.txt"
expect 2 "^$" "too many arguments" "$work/good.txt" "$work/a" "$work/b"

[ "$failed" -eq 0 ] && echo "command line: all cases passed"
[ "$failed" -eq 0 ]
