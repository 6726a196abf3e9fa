#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start to window of the Windows drill under wine beside the Linux drill, both on the same
# catalogue and under the same Xvfb: the time from starting the program until its window
# "Flexoria" is mapped (polled with xdotool), RUNS runs each, taken in turn; prints every run
# and the medians. The wine prefix is made and its wineserver kept running before the first run,
# as on a machine where Windows is up.
# Usage: start_to_window.sh BUILD_WINDOWS_DIR LINUX_BUILD_DIR [RUNS]
set -euo pipefail
source "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_under_xvfb 1280x1024

windows=$(realpath "$1")
linux=$(realpath "$2")
runs=${3:-7}
catalogue=$linux/data/Verb12Data.txt
cmp "$catalogue" "$windows/data/Verb12Data.txt"
cd "$(dirname "$catalogue")"

wine_run=$windows/wine-run.sh
"$wine_run" cmd /c exit >/dev/null 2>&1
export WINEPREFIX=$windows/wineprefix
wineserver -w
wineserver -p
"$wine_run" cmd /c exit >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT

# Milliseconds from the start of COMMAND to its window being mapped; the program is ended then.
start_to_window() {
    local begin end pid
    begin=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Flexoria$' >/dev/null 2>&1; do sleep 0.01; done
    end=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # The next run starts once no window is left.
    while xdotool search --onlyvisible --name '^Flexoria$' >/dev/null 2>&1; do sleep 0.1; done
    echo $(((end - begin) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/linux" && : >"$work/wine"
for ((run = 1; run <= runs; run++)); do
    start_to_window "$linux/drill/flexoria" >>"$work/linux"
    start_to_window "$wine_run" "$windows/drill/flexoria.exe" >>"$work/wine"
done
echo "Linux ms: $(paste -sd' ' "$work/linux")"
echo "wine  ms: $(paste -sd' ' "$work/wine")"
linux_median=$(median <"$work/linux")
wine_median=$(median <"$work/wine")
echo "median: Linux $linux_median ms, wine $wine_median ms," \
    "$(awk -v w="$wine_median" -v l="$linux_median" 'BEGIN { printf "%.2f", w / l }') x"
