#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/test.sh runs every stage whatever failed before it, and fails at the end naming what
# failed. It runs here in a copy of the scripts whose stages are stand-ins that log their call
# and fail where told to.
#
#   test_stages.sh SCRIPTS_FOLDER
set -euo pipefail
scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/fuzz" "$work/bin"
cp "$scripts/test.sh" "$work/scripts/"

# A stand-in that logs its name (a build with its folder's name) and fails when $FAIL names it.
stand_in() {
    cat >"$1" <<STUB
#!/usr/bin/env bash
entry=$2${3:-}
echo "\$entry" >>"$work/log"
case " \$FAIL " in *" \$entry "*) exit 1 ;; esac
exit 0
STUB
    chmod +x "$1"
}
stand_in "$work/scripts/deps.sh" deps
stand_in "$work/scripts/build.sh" build ":\${BUILD_DIR##*/}"
stand_in "$work/scripts/windows.sh" windows
stand_in "$work/scripts/web.sh" web
# The home folder's listing, the same before and after.
printf '#!/bin/sh\necho home\n' >"$work/scripts/home_listing.sh"
chmod +x "$work/scripts/home_listing.sh"
stand_in "$work/fuzz/run.sh" fuzz
stand_in "$work/bin/ctest" ctest
mkdir -p "$work/build" "$work/build-asan"

failures=0
check() { # name, FAIL, expected log, expected status, expected FAILED line
    : >"$work/log"
    local status=0 output
    output=$(cd "$work" && FAIL=$2 PATH="$work/bin:$PATH" BUILD_DIR="$work/build" \
        bash "$work/scripts/test.sh" 2>&1) || status=$?
    local log
    log=$(tr '\n' ' ' <"$work/log")
    if [ "$log" != "$3" ] || [ "$status" != "$4" ] || ! grep -qxF "$5" <<<"$output"; then
        echo "FAIL: $1: ran '$log' with status $status; output:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

all='deps build:build ctest build:build-asan ctest fuzz windows web '
check "all pass" "" "$all" 0 "All tests passed, with and without the sanitizers, on Windows and in the browser; the fuzz targets found nothing."
check "the build fails" "build:build" 'deps build:build build:build-asan ctest fuzz windows web ' 1 \
    "FAILED: build"
check "the sanitizer build fails" "build:build-asan" 'deps build:build ctest build:build-asan fuzz windows web ' 1 \
    "FAILED: sanitizer build"
check "fuzzing, Windows and the browser fail" "fuzz windows web" "$all" 1 "FAILED: fuzzing windows browser"
[ "$failures" -eq 0 ]
