#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures every performance figure of Flexoria in one run on this machine, each beside its goal
# and a baseline measured in the same run, and prints the table of BENCHMARKS.md (Markdown).
# Start-up and the trim click are measured as a person sees them: the real programs on an X
# server (Xvfb, started here), from the start of the process to its window mapped, and from the
# click to the save dialog shown. The raw output of every program is kept in the build folder,
# under bench-report/.
#
#   bench/run_all.sh [RUNS] [trim]   build folder: $BUILD_DIR or build/ (benchmarks on); RUNS: 7;
#                                    with "trim", only the trim tool's rows
#
# The drill's start is also measured beside the drill of an earlier commit, $FLEXORIA_BASELINE
# (main by default; "none" leaves it out), built from its sources in $build/bench-baseline with
# the catalogue it generates, so that a change shows as a ratio to what came before.
set -euo pipefail
if [ -z "${FLEXORIA_BENCH_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env FLEXORIA_BENCH_DISPLAY=1 bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-7} # each figure is the median of this many runs (the Python script: of 3)
only=${2:-}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLEXORIA_BENCHMARKS=ON >/dev/null
if [ "$only" = trim ]; then
    cmake --build "$build" -j "$(nproc)" --target make_catalogue trim_bench trim_click >/dev/null
else
    cmake --build "$build" -j "$(nproc)" --target flexoria catalogue make_catalogue window_mapped \
        empty_window load_bench refill_bench lookup_bench trim_bench trim_click >/dev/null
fi
bin=$build/bench
out=$build/bench-report
rm -rf "$out"
mkdir -p "$out"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$out/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# field NAME FILE...: the number after NAME in the lines the programs printed, one a file
field() {
    local name=$1
    shift
    cat "$@" | grep "^$name" | sed -E 's/^[^0-9]*([0-9.]+).*/\1/'
}
# gbench PROGRAM: runs a Google Benchmark program $runs times; the medians go to $out/PROGRAM.csv
gbench() {
    QT_QPA_PLATFORM=offscreen "$bin/$1" --benchmark_repetitions=$runs \
        --benchmark_report_aggregates_only=true --benchmark_format=csv >"$out/$1.csv" 2>"$out/$1.err"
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
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }
megabytes() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", b / 1048576 }'; }
# timed COMMAND...: runs the command and prints its wall-clock and processor time
timed() {
    python3 -c '
import resource, subprocess, sys, time
def cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime
start, processor = time.monotonic(), cpu()
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)
print("wall time                     %.3f ms" % ((time.monotonic() - start) * 1000))
print("processor time                %.3f ms" % ((cpu() - processor) * 1000))' "$@"
}

# The catalogues: 1 verb, 3,600 verbs (the size of the shipped one to come), 10,000 verbs with
# a trim list of every tenth verb, and the shipped catalogue as it is.
for verbs in 1 3600 10000; do
    mkdir -p "$out/cat$verbs"
    "$bin/make_catalogue" $verbs "$out/cat$verbs/Verb12Data.txt" "$out/cat$verbs/listin.txt"
done
mkdir -p "$out/shipped"
[ "$only" = trim ] || cp "$build/data/Verb12Data.txt" "$out/shipped/" # the catalogue the build generated
big=$out/cat10000/Verb12Data.txt
wc -l "$big" >/dev/null # into the file cache, as the catalogues above already are

# The drill of the baseline commit and the catalogue it generates, built from its own sources.
baseline_ref=${FLEXORIA_BASELINE:-main}
baseline=
if [ "$only" != trim ] && [ "$baseline_ref" != none ] &&
    git -C "$root" rev-parse -q --verify "$baseline_ref^{commit}" >/dev/null; then
    baseline_src=$build/bench-baseline/src
    rm -rf "$baseline_src"
    mkdir -p "$baseline_src"
    git -C "$root" archive "$baseline_ref" | tar -x -C "$baseline_src"
    cmake -S "$baseline_src" -B "$build/bench-baseline/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DFLEXORIA_BENCHMARKS=OFF >/dev/null
    cmake --build "$build/bench-baseline/build" -j "$(nproc)" --target flexoria catalogue >/dev/null
    baseline=$build/bench-baseline/build/drill/flexoria
    mkdir -p "$out/shipped-baseline"
    cp "$build/bench-baseline/build/data/Verb12Data.txt" "$out/shipped-baseline/"
    baseline_name="$baseline_ref ($(git -C "$root" rev-parse --short "$baseline_ref"))"
fi

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# The trim tool's rows alone: the click beside `wc -l` and the Python script, its memory, and the
# filter in the process.
trim_rows() {
    click=$(field "click to save dialog shown" "$out"/trim_click.*.txt | median)
    cclick=$(field "processor time" "$out"/trim_click.*.txt | median)
    rss_start=$(field "resident memory at start" "$out"/trim_click.*.txt | median)
    rss_peak=$(field "peak resident memory" "$out"/trim_click.*.txt | median)
    picked=$(field "saved records" "$out"/trim_click.*.txt | median)
    wc10000=$(field "wall time" "$out"/wc.*.txt | median)
    cwc10000=$(field "processor time" "$out"/wc.*.txt | median)
    python=$(field "script run" "$out"/trim_by_scans.*.txt | median)
    cpython=$(field "processor time" "$out"/trim_by_scans.*.txt | median)
    trim_indexed=$(ms trim_bench BM_TrimIndexed)
    trim_scans=$(ms trim_bench BM_TrimOneScanPerWantedLine)
    trim_load=$(ms trim_bench BM_LoadBothFilesAndTrim/0)
    trim_whole=$(ms trim_bench BM_LoadBothFilesWholeAndTrim)
    cat <<ROWS
| Trim: click on "Trim" to the save dialog shown, 1,000 wanted verbs on 10,000 records | $(wall_cpu "$click" "$cclick") | one pass per wanted line, in Python: $(wall_cpu "$python" "$cpython") | $(calc "$python / $click") x faster ($(calc "$cpython / $cclick") x) | within 500 ms; at least 20 x faster | \`trim_click\`, \`trim_by_scans.py\` |
| Trim click, processor time | $(dur "$cclick") | \`wc -l\` on the data file, processor time: $(dur "$cwc10000") | $(calc "$cclick / $cwc10000") x | at most 2 x | \`trim_click\`, \`wc -l\` |
| Trim tool's peak resident memory from the click to the end of the save, above its start (${rss_start} MB) | $(calc "$rss_peak - $rss_start") MB | the picked records, as saved: ${picked} MB | $(calc "($rss_peak - $rss_start) / $picked") x | at most 3 x | \`trim_click\` |
| Trim filter alone, the file held whole: 1,000 wanted verbs on 10,000 records | $(dur "$trim_indexed") | one pass per wanted line, in C++: $(dur "$trim_scans") | $(calc "$trim_scans / $trim_indexed") x faster | – | \`trim_bench\` |
| Trim: read both files and filter, in the process, the data file as a stream | $(dur "$trim_load") | \`wc -l\` on the data file: $(dur "$wc10000"); the data file read whole first: $(dur "$trim_whole") | $(calc "$trim_load / $wc10000") x | – | \`trim_bench\` |
ROWS
}
wall_cpu() { echo "$(dur "$1") ($(dur "$2"))"; }

if [ "$only" = trim ]; then
    for i in $(seq "$runs"); do
        timed wc -l "$big" >"$out/wc.$i.txt"
        (cd "$out/cat10000" && QT_QPA_PLATFORM=xcb "$bin/trim_click") >"$out/trim_click.$i.txt" 2>>"$out/trim_click.err"
    done
    for i in 1 2 3; do
        (cd "$out/cat10000" && python3 "$root/bench/trim_by_scans.py") >"$out/trim_by_scans.$i.txt"
    done
    gbench trim_bench
    echo "| Figure | Measured: wall clock (processor) | Baseline, same run: wall clock (processor) | Ratio: wall clock (processor) | Goal | Reproduce |"
    echo "|---|---|---|---|---|---|"
    trim_rows
    echo
    echo "Medians of $runs runs (the Python script: of 3). Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo); load average $load_before at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end; $(date -u +%Y-%m-%d)."
    exit 0
fi

# Start-up as a person sees it, each run of every program in turn so that they share the load.
for i in $(seq "$runs"); do
    for cat in cat1 cat3600 cat10000 shipped; do
        (cd "$out/$cat" && QT_QPA_PLATFORM=xcb "$bin/window_mapped" "$build/drill/flexoria") \
            >"$out/drill_$cat.$i.txt" 2>>"$out/drill.err"
    done
    if [ -n "$baseline" ]; then
        (cd "$out/shipped-baseline" && QT_QPA_PLATFORM=xcb "$bin/window_mapped" "$baseline") \
            >"$out/before_shipped.$i.txt" 2>>"$out/drill.err"
        (cd "$out/cat10000" && QT_QPA_PLATFORM=xcb "$bin/window_mapped" "$baseline") \
            >"$out/before_cat10000.$i.txt" 2>>"$out/drill.err"
    fi
    QT_QPA_PLATFORM=xcb "$bin/window_mapped" "$bin/empty_window" >"$out/empty.$i.txt" 2>>"$out/empty.err"
    QT_QPA_PLATFORM=xcb "$bin/window_mapped" "$bin/empty_window" --text >"$out/text.$i.txt" 2>>"$out/empty.err"
    timed wc -l "$big" >"$out/wc.$i.txt"
    (cd "$out/cat10000" && QT_QPA_PLATFORM=xcb "$bin/trim_click") >"$out/trim_click.$i.txt" 2>>"$out/trim_click.err"
done
start_of() { field "start to window mapped" "$out"/drill_$1.*.txt | median; }
cpu_of() { field "processor time" "$out"/drill_$1.*.txt | median; }
rss_of() { field "resident memory" "$out"/drill_$1.*.txt | median; }
d1=$(start_of cat1)
d3600=$(start_of cat3600)
d10000=$(start_of cat10000)
dshipped=$(start_of shipped)
c1=$(cpu_of cat1)
c3600=$(cpu_of cat3600)
c10000=$(cpu_of cat10000)
cshipped=$(cpu_of shipped)
empty=$(field "start to window mapped" "$out"/empty.*.txt | median)
cempty=$(field "processor time" "$out"/empty.*.txt | median)
text=$(field "start to window mapped" "$out"/text.*.txt | median)
ctext=$(field "processor time" "$out"/text.*.txt | median)
wc10000=$(field "wall time" "$out"/wc.*.txt | median)
cwc10000=$(field "processor time" "$out"/wc.*.txt | median)
rss1=$(rss_of cat1)
rss10000=$(rss_of cat10000)
mb10000=$(megabytes "$big")
mb3600=$(megabytes "$out/cat3600/Verb12Data.txt")
mbshipped=$(megabytes "$out/shipped/Verb12Data.txt")
click=$(field "click to save dialog shown" "$out"/trim_click.*.txt | median)
cclick=$(field "processor time" "$out"/trim_click.*.txt | median)

# The trim tool's work scripted in Python, one pass per wanted line, on the same files.
for i in 1 2 3; do
    (cd "$out/cat10000" && python3 "$root/bench/trim_by_scans.py") >"$out/trim_by_scans.$i.txt"
done
python=$(field "script run" "$out"/trim_by_scans.*.txt | median)
cpython=$(field "processor time" "$out"/trim_by_scans.*.txt | median)

# Load alone, refill, lookup and the trim filter, inside the process (headless).
gbench load_bench
load_entries=$(ms load_bench BM_LoadLinesAndListEntries/0)
load_lf=$(ms load_bench BM_LoadLinesAndListEntries/1)
load_cr=$(ms load_bench BM_LoadLinesAndListEntries/2)
split_crlf=$(ms load_bench BM_SplitLines/0)
split_lf=$(ms load_bench BM_SplitLines/1)
split_cr=$(ms load_bench BM_SplitLines/2)
read_huge=$(ms load_bench BM_ReadIntoHugePages)
read_mapped=$(ms load_bench BM_MapReadOnly)
gbench refill_bench
refill=$(for k in 0 1 2 3; do ms refill_bench "BM_RefreshEBoxes/$k"; echo; done | sort -g | tail -1)
gbench lookup_bench
lookup_best=$(ms lookup_bench BM_LookupPosition/0)
lookup_worst=$(ms lookup_bench BM_LookupPosition/2)
lookup_long=$(ms lookup_bench BM_LookupPosition/3)
handler_worst=$(ms lookup_bench BM_InitializeComboBoxes/2)
handler_long=$(ms lookup_bench BM_InitializeComboBoxes/3)
shipped_10=$(ms lookup_bench BM_LookupShipped/10)
shipped_8000=$(ms lookup_bench BM_LookupShipped/8000)
gbench trim_bench
trim_indexed=$(ms trim_bench BM_TrimIndexed)
trim_scans=$(ms trim_bench BM_TrimOneScanPerWantedLine)

# The drill beside the baseline's: start and memory on the shipped catalogue (each its own) and
# on the 10,000 verbs (the same file).
baseline_rows() {
    [ -n "$baseline" ] || return 0
    local before_of cat name mb
    for cat in shipped cat10000; do
        if [ $cat = shipped ]; then
            name="shipped catalogue, this commit's (${mbshipped} MB) against ${baseline_name}'s ($(megabytes "$out/shipped-baseline/Verb12Data.txt") MB)"
        else
            name="10,000 verbs (${mb10000} MB), the same file"
        fi
        local start cpu rss bstart bcpu brss
        start=$(start_of $cat) cpu=$(cpu_of $cat) rss=$(rss_of $cat)
        bstart=$(field "start to window mapped" "$out"/before_$cat.*.txt | median)
        bcpu=$(field "processor time" "$out"/before_$cat.*.txt | median)
        brss=$(field "resident memory" "$out"/before_$cat.*.txt | median)
        echo "| Drill start to window mapped, $name | $(wall_cpu "$start" "$cpu") | the drill of ${baseline_name}: $(wall_cpu "$bstart" "$bcpu") | $(calc "$start / $bstart") x ($(calc "$cpu / $bcpu") x) | unchanged within noise | \`window_mapped flexoria\`, \`FLEXORIA_BASELINE\` |"
        echo "| Drill resident memory at the window mapped, $name | ${rss} MB | the drill of ${baseline_name}: ${brss} MB | $(calc "$rss / $brss") x | unchanged within noise | \`window_mapped flexoria\`, \`FLEXORIA_BASELINE\` |"
    done
}

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
cat <<TABLE
| Figure | Measured: wall clock (processor) | Baseline, same run: wall clock (processor) | Ratio: wall clock (processor) | Goal | Reproduce |
|---|---|---|---|---|---|
| Drill start to window mapped, 10,000 verbs (${mb10000} MB), less the same with 1 verb | $(wall_cpu "$(calc "$d10000 - $d1")" "$(calc "$c10000 - $c1")"): $(dur "$d10000") − $(dur "$d1") | \`wc -l\` on the same file: $(wall_cpu "$wc10000" "$cwc10000") | $(calc "($d10000 - $d1) / $wc10000") x ($(calc "($c10000 - $c1) / $cwc10000") x) | at most 3 x | \`window_mapped flexoria\`, \`wc -l\` |
| Drill resident memory at the window mapped, 10,000 verbs, above the 1-verb start | $(calc "$rss10000 - $rss1") MB | the file: ${mb10000} MB | $(calc "($rss10000 - $rss1) / $mb10000") x | at most 1.1 x | \`window_mapped flexoria\` |
| Drill start to window mapped, 3,600 verbs (${mb3600} MB) | $(wall_cpu "$d3600" "$c3600") | empty Qt window, same size, its whole process: $(wall_cpu "$empty" "$cempty") | $(calc "$d3600 / $empty") x ($(calc "$c3600 / $cempty") x) | at most 1.1 x | \`window_mapped flexoria\`, \`window_mapped empty_window\` |
| Drill start to window mapped, shipped catalogue (${mbshipped} MB) | $(wall_cpu "$dshipped" "$cshipped") | the same empty window | $(calc "$dshipped / $empty") x ($(calc "$cshipped / $cempty") x) | at most 1.1 x | \`window_mapped flexoria\` |
$(baseline_rows)
| Drill start to window mapped, 1 verb | $(wall_cpu "$d1" "$c1") | the same empty window | $(calc "$d1 / $empty") x ($(calc "$c1 / $cempty") x) | – | \`window_mapped flexoria\` |
| Drill start to window mapped, shipped catalogue, beside a window that shows text | $(wall_cpu "$dshipped" "$cshipped") | the same window showing one line of text (the process loads a font): $(wall_cpu "$text" "$ctext") | $(calc "$dshipped / $text") x ($(calc "$cshipped / $ctext") x) | – | \`window_mapped flexoria\`, \`window_mapped empty_window --text\` |
$(trim_rows)
| Load in the process: the line index and the 10,000 verb list entries | $(dur "$load_entries") | \`wc -l\` on the same file: $(dur "$wc10000") | $(calc "$load_entries / $wc10000") x | – | \`load_bench\` |
| Load in the process as above, the same catalogue with every line ended by a lone LF | $(dur "$load_lf") | the same with CR LF: $(dur "$load_entries") | $(calc "$load_lf / $load_entries") x | at most 1.2 x | \`load_bench\` |
| Load in the process as above, the same catalogue with every line ended by a lone CR | $(dur "$load_cr") | the same with CR LF: $(dur "$load_entries") | $(calc "$load_cr / $load_entries") x | at most 1.2 x | \`load_bench\` |
| Split the 10,000-verb file into all its lines, lone LF / lone CR | $(dur "$split_lf") / $(dur "$split_cr") | the same with CR LF: $(dur "$split_crlf") | $(calc "$split_lf / $split_crlf") x / $(calc "$split_cr / $split_crlf") x | at most 1.2 x | \`load_bench\` |
| Read the 10,000-verb file into huge-page memory, lines counted | $(dur "$read_huge") | a read-only mapping of it, lines counted: $(dur "$read_mapped") | $(calc "$read_huge / $read_mapped") x | – | \`load_bench\` |
| Refill of the sheet (slowest of the four kinds) | $(dur "$refill") | – | – | well under 16 ms | \`refill_bench\` |
| Lookup on 10,000 verbs, worst case (typed text after every entry) | $(dur "$lookup_worst") | best case (first verb): $(dur "$lookup_best") | – | under 16 ms | \`lookup_bench\` |
| Lookup on 10,000 verbs, worst case typed as 8,000 letters | $(dur "$lookup_long") | the worst case as 10 letters: $(dur "$lookup_worst") | $(calc "$lookup_long / $lookup_worst") x, $(dur "$(calc "$lookup_long - $lookup_worst")") more | within 16 ms of the 10 letters | \`lookup_bench\` |
| Lookup on the shipped catalogue, after every entry, typed as 8,000 letters | $(dur "$shipped_8000") | the same as 10 letters: $(dur "$shipped_10") | $(calc "$shipped_8000 / $shipped_10") x, $(dur "$(calc "$shipped_8000 - $shipped_10")") more | within 16 ms of the 10 letters | \`lookup_bench\` |
| Lookup handler on the window, worst case (lookup, selection, refill) | $(dur "$handler_worst") | – | – | under 16 ms | \`lookup_bench\` |
| Lookup handler on the window, worst case typed as 8,000 letters | $(dur "$handler_long") | the same handler, 10 letters: $(dur "$handler_worst") | $(calc "$handler_long / $handler_worst") x, $(dur "$(calc "$handler_long - $handler_worst")") more | within 16 ms of the 10 letters | \`lookup_bench\` |

Medians of $runs runs (the Python script: of 3). Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo); load average $load_before at the start, $load_after at the end; $(date -u +%Y-%m-%d).
TABLE
