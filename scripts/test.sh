#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test headless; then runs them again built with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and runs each fuzz target for a
# short time; then builds, packages and tests the Windows version under wine (scripts/windows.sh);
# then builds the browser version and drives it in headless Chromium (scripts/web.sh --check).
# Every stage runs; any failure or sanitizer finding fails the command at the end.
#
# Build folders: $BUILD_DIR (default build/), then the same name with -asan and -fuzz appended
# (or $ASAN_BUILD_DIR, $FUZZ_BUILD_DIR). $FUZZ_SECONDS sets the time of each fuzz target (30).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
asan_build=${ASAN_BUILD_DIR:-$build-asan}
fuzz_build=${FUZZ_BUILD_DIR:-$build-fuzz}
failed=()

"$root/scripts/deps.sh" --test
# Nothing of the tests may stay in the home folder: its listing now, compared at the end.
home_before=$(mktemp)
trap 'rm -f "$home_before"' EXIT
"$root/scripts/home_listing.sh" >"$home_before"

# Each stage runs whether or not one before it failed; a stage whose build fails runs no tests.
echo "== Tests"
if "$root/scripts/build.sh" -DFLEXORIA_WERROR=ON -DBUILD_TESTING=ON -DFLEXORIA_BENCHMARKS=ON; then
    (cd "$build" && ctest --output-on-failure -j "$(nproc)") || failed+=("tests")
else
    failed+=("build")
fi

# The sanitizer build holds what the tests need: no benchmarks. The end-to-end tests are left
# out of it (tests/CMakeLists.txt), and so are the install and package checks, which run no
# code of the programs beyond what the other tests run.
echo "== Tests under the sanitizers"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
if BUILD_DIR=$asan_build "$root/scripts/build.sh" -DFLEXORIA_WERROR=ON -DFLEXORIA_SANITIZE=ON \
    -DBUILD_TESTING=ON -DFLEXORIA_BENCHMARKS=OFF; then
    (cd "$asan_build" && ctest --output-on-failure -j "$(nproc)" -E '^(install_layout|deb_package)$') ||
        failed+=("sanitizer tests")
else
    failed+=("sanitizer build")
fi

echo "== Fuzzing, ${FUZZ_SECONDS:-30} s per target"
FUZZ_BUILD_DIR=$fuzz_build "$root/fuzz/run.sh" "${FUZZ_SECONDS:-30}" || failed+=("fuzzing")

echo "== Windows: cross-built, packaged, tested under wine"
windows_start=$SECONDS
"$root/scripts/windows.sh" || failed+=("windows")
echo "== Windows stage: $((SECONDS - windows_start)) s; all stages: $SECONDS s"

echo "== Browser: built with Qt for WebAssembly, driven in headless Chromium"
web_start=$SECONDS
"$root/scripts/web.sh" --check || failed+=("browser")
echo "== Browser stage: $((SECONDS - web_start)) s; all stages: $SECONDS s"

echo "== The home folder as the tests found it"
"$root/scripts/home_listing.sh" | diff "$home_before" - || failed+=("home folder")

if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED: ${failed[*]}"
    exit 1
fi
echo "All tests passed, with and without the sanitizers, on Windows and in the browser; the fuzz targets found nothing."
