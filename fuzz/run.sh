#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and the sanitizers, then runs each for SECONDS (default 30)
# on its seed corpus in fuzz/corpus. Fails when a target finds a crash, a failed check, a leak
# or an input that runs longer than 10 s; the input is kept under the build folder.
#
#   fuzz/run.sh [SECONDS] [TARGET...]      build folder: $FUZZ_BUILD_DIR or build-fuzz/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-30}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_lines fuzz_refill fuzz_lookup fuzz_lookup_collation fuzz_trim)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DFLEXORIA_FUZZ=ON -DFLEXORIA_SANITIZE=ON \
    -DFLEXORIA_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in "${targets[@]}"; do
    # New inputs go to a corpus kept in the build folder, so later runs start from them; the
    # seeds in the repository are only read.
    work=$build/fuzz-runs/$target
    mkdir -p "$work/corpus" "$work/findings"
    log=$work/last.log
    echo "== $target: ${seconds} s"
    if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/findings/" \
        "$work/corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | tr '\n' ' '
        echo
    else
        failed+=("$target")
        tail -n 60 "$log"
        echo "== $target FAILED; input and log in $work"
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]}"
    exit 1
fi
