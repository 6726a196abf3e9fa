#!/usr/bin/env bash
# Measures every performance figure of Flexoria in one run on this machine, each beside its goal
# and a baseline measured in the same run, and prints the table of BENCHMARKS.md (Markdown).
# The raw output of every program is kept in the build folder, under bench-report/.
#
#   bench/run_all.sh          build folder: $BUILD_DIR or build/ (benchmarks on)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLEXORIA_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target make_catalogue drill_startup empty_window load_bench \
    refill_bench lookup_bench trim_bench >/dev/null
bin=$build/bench
out=$build/bench-report
rm -rf "$out"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
runs=7 # each figure is the median of this many runs

median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# field NAME FILE: the number after NAME in the lines a timing program printed
field() { grep "^$1" "$2" | sed -E 's/^[^0-9]*([0-9.]+).*/\1/'; }
# gbench PROGRAM: runs a Google Benchmark program $runs times; the medians go to $out/PROGRAM.csv
gbench() {
    "$bin/$1" --benchmark_repetitions=$runs --benchmark_report_aggregates_only=true \
        --benchmark_format=csv >"$out/$1.csv" 2>"$out/$1.err"
}
# ms PROGRAM NAME: the median time of benchmark NAME (with or without a suffix such as
# /manual_time) in milliseconds
ms() {
    awk -F, -v name="$2" '$1 ~ "^\"" name "(/[a-z_]+)?_median\"$" {
        f = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1e3 : 1
        printf "%.6f", $3 * f }' "$out/$1.csv"
}
# dur MILLISECONDS: the time with a fitting unit
dur() {
    awk -v v="$1" 'BEGIN {
        if (v >= 100) printf "%.0f ms", v; else if (v >= 1) printf "%.1f ms", v;
        else if (v >= 0.01) printf "%.0f µs", v * 1000; else printf "%.2f µs", v * 1000 }'
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Start-up and memory: the drill on 10,000 verbs, and an empty window in a fresh process.
for i in $(seq $runs); do
    "$bin/drill_startup" 10000 >"$out/drill_startup.$i.txt"
    "$bin/empty_window" >"$out/empty_window.$i.txt"
done
startup=$(for i in $(seq $runs); do field "create, load and show" "$out/drill_startup.$i.txt"; done | median)
memory=$(for i in $(seq $runs); do field "peak memory above" "$out/drill_startup.$i.txt"; done | median)
file_mb=$(field "data file" "$out/drill_startup.1.txt")
empty_create=$(for i in $(seq $runs); do field "create and show" "$out/empty_window.$i.txt"; done | median)
empty_main=$(for i in $(seq $runs); do field "main to exposed" "$out/empty_window.$i.txt"; done | median)
ratio=$(awk -v m="$memory" -v f="$file_mb" 'BEGIN { printf "%.2f", m / f }')

# Load: the line index and the verb list entries, against wc -l on the same file (warm cache).
"$bin/make_catalogue" 10000 "$out/Verb12Data.txt"
wc -l "$out/Verb12Data.txt" >/dev/null
wc_ms=$(for i in $(seq $runs); do
    start=$(date +%s%N)
    wc -l "$out/Verb12Data.txt" >/dev/null
    echo $((($(date +%s%N) - start) / 1000))
done | median | awk '{ printf "%.3f", $1 / 1000 }')
rm "$out/Verb12Data.txt"
gbench load_bench
load_entries=$(ms load_bench BM_LoadLinesAndListEntries)

# Refill of the sheet, one verb of each kind; the slowest kind is reported.
gbench refill_bench
refill=$(for k in 0 1 2 3; do ms refill_bench "BM_RefreshEBoxes/$k"; echo; done | sort -g | tail -1)

# Lookup on 10,000 verbs with the German collation: best and worst case, alone and the handler.
gbench lookup_bench
lookup_best=$(ms lookup_bench BM_LookupPosition/0)
lookup_worst=$(ms lookup_bench BM_LookupPosition/2)
handler_worst=$(ms lookup_bench BM_InitializeComboBoxes/2)

# Trim of 1,000 wanted verbs on 10,000 records.
gbench trim_bench
trim_indexed=$(ms trim_bench BM_TrimIndexed)
trim_scans=$(ms trim_bench BM_TrimOneScanPerWantedLine)
trim_load=$(ms trim_bench BM_LoadBothFilesAndTrim)
trim_click=$(ms trim_bench BM_ClickToSaveDialog)

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
cat <<TABLE
| Figure | Measured | Goal | Baseline, same run | Reproduce |
|---|---|---|---|---|
| Start-up: create the window, load a 10,000-verb catalogue (${file_mb} MB), show it | $(dur "$startup") | under 1 s | empty Qt window, same size: create and show $(dur "$empty_create"); whole process to shown $(dur "$empty_main") | \`bench/drill_startup 10000\`, \`bench/empty_window\` |
| Peak memory of that start-up above an empty window's | $(printf "%.0f" "$memory") MB = ${ratio} x the file | at most 1.5 x the file | the file: ${file_mb} MB | \`bench/drill_startup 10000\` |
| Load: read the catalogue into the line index and make the 10,000 verb list entries | $(dur "$load_entries") | (part of the start-up) | \`wc -l\` on the same file: $(dur "$wc_ms") | \`bench/load_bench\`, \`time wc -l FILE\` |
| Refill of the sheet (slowest of the four kinds) | $(dur "$refill") | well under 16 ms | – | \`bench/refill_bench\` |
| Lookup on 10,000 verbs, worst case (typed text after every entry) | $(dur "$lookup_worst") | under 16 ms | best case (first verb): $(dur "$lookup_best") | \`bench/lookup_bench\` |
| Lookup handler on the window, worst case (lookup, selection, refill) | $(dur "$handler_worst") | under 16 ms | – | \`bench/lookup_bench\` |
| Trim filter: 1,000 wanted verbs on 10,000 records | $(dur "$trim_indexed") | – | one pass per wanted line: $(dur "$trim_scans") | \`bench/trim_bench\` |
| Trim: read both files and filter | $(dur "$trim_load") | – | one pass per wanted line (filter alone): $(dur "$trim_scans") | \`bench/trim_bench\` |
| Trim: click on "Trim" to the save dialog (window, gauge) | $(dur "$trim_click") | within 500 ms | one pass per wanted line (filter alone): $(dur "$trim_scans") | \`bench/trim_bench\` |

Each figure is the median of $runs runs. Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores; load average $load_before at the start, $load_after at the end; $(date -u +%Y-%m-%d).
TABLE
