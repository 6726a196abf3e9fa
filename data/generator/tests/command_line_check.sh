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
expect 0 "^flexoria-make-catalogue $version\$" "^$" -v
expect 0 "^usage: flexoria-make-catalogue SOURCE \[OUTPUT\]" "^$" -h
expect 0 "to learn" "^$" "$work/good.txt"
expect 0 "^$" "^$" "$work/good.txt" "$work/written.txt"
cmp -s <("$generator" "$work/good.txt") "$work/written.txt" ||
    { failed=$((failed + 1)); echo "FAIL: the file differs from standard output"; }

# a faulty list: SOURCE:LINE: reason, status 1, and no output file left behind
expect 1 "^$" "^$work/kind.txt:3: the kind \"nons\" does not fit" "$work/kind.txt" "$work/kind.out"
[ ! -e "$work/kind.out" ] || { failed=$((failed + 1)); echo "FAIL: output written for a faulty list"; }
expect 1 "^$" "^$work/aux.txt:1: the auxiliary must be haben or sein" "$work/aux.txt"
expect 1 "^$" "^$work/columns.txt:1: 5 to 8 columns" "$work/columns.txt"
expect 1 "^$" "cannot read $work/missing.txt: No such file or directory" "$work/missing.txt"
expect 1 "^$" "cannot read $work: it is a folder" "$work"
expect 1 "^$" "cannot read /dev/zero: it is not a regular file" /dev/zero
mkfifo "$work/pipe"
expect 1 "^$" "cannot read $work/pipe: it is not a regular file" "$work/pipe"
truncate -s 1025M "$work/huge.txt"
expect 1 "^$" "cannot read $work/huge.txt: it is larger than 1 GiB" "$work/huge.txt"
expect 1 "^$" "cannot write $work/no/such/folder: No such file or directory" "$work/good.txt" \
    "$work/no/such/folder"

# The source's encoding: all that Windows-1252 holds, a byte-order mark skipped, invalid UTF-8
# named by line and byte; a list without verbs is an error.
printf '\xef\xbb\xbflernen | nons | haben | | to learn \xe2\x80\x93 \xe2\x80\x9cstudy\xe2\x80\x9d, it\xe2\x80\x99s \xe2\x82\xac\xe2\x80\xa6\n' \
    >"$work/pasted.txt"
expect 0 "^$" "^$" "$work/pasted.txt" "$work/pasted.out"
grep -q $'to learn \x96 \x93study\x94, it\x92s \x80\x85\r$' "$work/pasted.out" ||
    { failed=$((failed + 1)); echo "FAIL: the pasted meaning is not in Windows-1252"; }
printf '# a list\nlernen | nons | haben | | to l\xe4rn\n' >"$work/latin1.txt"
expect 1 "^$" "^$work/latin1.txt:2: invalid UTF-8 at byte 31 of the line" "$work/latin1.txt"
printf 'lernen | nons | haben | | to learn \xe2\x86\x92\n' >"$work/arrow.txt"
expect 1 "^$" "^$work/arrow.txt:1: a character that Windows-1252 cannot hold" "$work/arrow.txt"
for list in empty comments; do
    [ "$list" = empty ] && : >"$work/$list.txt" || printf '# only\n\n# comments\n' >"$work/$list.txt"
    expect 1 "^$" "^$work/$list.txt: no verbs" "$work/$list.txt" "$work/$list.out"
    [ ! -e "$work/$list.out" ] || { failed=$((failed + 1)); echo "FAIL: a catalogue of no verbs"; }
done

# The output saved whole: the source itself refused (also through a link), a link to a
# catalogue of the user's own written through, a private file kept private.
cp "$work/good.txt" "$work/same.txt"
expect 2 "^$" "the output $work/same.txt is the source list" "$work/same.txt" "$work/same.txt"
ln -s same.txt "$work/same-link.txt"
expect 2 "^$" "is the source list" "$work/same.txt" "$work/same-link.txt"
cmp -s "$work/good.txt" "$work/same.txt" || { failed=$((failed + 1)); echo "FAIL: source changed"; }
echo old >"$work/mine.txt"
chmod 600 "$work/mine.txt"
ln -s mine.txt "$work/mine-link.txt"
expect 0 "^$" "^$" "$work/good.txt" "$work/mine-link.txt"
{ [ -L "$work/mine-link.txt" ] && cmp -s "$work/mine.txt" "$work/written.txt" &&
    [ "$(stat -c %a "$work/mine.txt")" = 600 ]; } ||
    { failed=$((failed + 1)); echo "FAIL: the user's link not written through, or mode lost"; }

# usage errors: status 2 and the usage line
expect 2 "^$" "no source list given"
expect 2 "^$" "unknown option --output" --output "$work/good.txt"
expect 2 "^$" "too many arguments" "$work/good.txt" "$work/a" "$work/b"

[ "$failed" -eq 0 ] && echo "command line: all cases passed"
[ "$failed" -eq 0 ]
