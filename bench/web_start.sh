#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill in the browser beside the Linux drill, in one run on the same catalogue: the page's
# load to its window shown with the catalogue (headless Chromium drawing as it does by itself
# without a GPU, and again with SwiftShader taken for a GPU; the site served on 127.0.0.1, the
# browser's cache off, so every run downloads everything) against the desktop drill's start
# to its window mapped (window_mapped, on Xvfb); the bytes transferred; the program's memory
# against the catalogue's size. Prints the rows of BENCHMARKS.md.
#
#   bench/web_start.sh [RUNS]    after scripts/web.sh --check (its site, its puppeteer-core);
#                                build folders $BUILD_DIR (build/) and $WEB_BUILD_DIR (build-web/)
set -euo pipefail
if [ -z "${FLEXORIA_BENCH_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env FLEXORIA_BENCH_DISPLAY=1 bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
site=${WEB_BUILD_DIR:-$root/build-web}/site
cache=${FLEXORIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flexoria}
runs=${1:-7}
export FLEXORIA_NODE_MODULES=$cache/node-$(sha256sum "$root/packaging/web/tests/package-lock.json" | cut -c1-16)/node_modules
cmake --build "$build" --target flexoria catalogue window_mapped make_catalogue >/dev/null
out=$build/bench-report/web
rm -rf "$out"
mkdir -p "$out"
# The same site and drill on a catalogue of 1 verb: what the start costs without the catalogue.
mkdir -p "$out/one/site"
"$build/bench/make_catalogue" 1 "$out/one/Verb12Data.txt" >/dev/null
for file in "$site"/*; do ln -s "$file" "$out/one/site/"; done
rm "$out/one/site/Verb12Data.txt.gz"
gzip -9 -n -c "$out/one/Verb12Data.txt" >"$out/one/site/Verb12Data.txt.gz"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$out}

servers=()
trap 'kill "${servers[@]}"' EXIT
serve() { # FOLDER LOG: sets $address to where it serves FOLDER
    node "$root/packaging/web/serve.mjs" "$1" 0 >"$2" 2>&1 &
    servers+=($!)
    for _ in $(seq 50); do grep -q http "$2" && break; sleep 0.1; done
    address=$(grep -o 'http://127.0.0.1:[0-9]*/' "$2")
}
serve "$out/one/site" "$out/serve-one.log"
address_one=$address
serve "$site" "$out/serve.log"

for i in $(seq "$runs"); do
    (cd "$build/data" && QT_QPA_PLATFORM=xcb "$build/bench/window_mapped" "$build/drill/flexoria") \
        >"$out/desktop.$i.txt" 2>>"$out/desktop.err"
    node "$root/bench/web_start.mjs" "$address" >"$out/web.$i.txt" 2>>"$out/web.err"
    (cd "$out/one" && QT_QPA_PLATFORM=xcb "$build/bench/window_mapped" "$build/drill/flexoria") \
        >"$out/desktop-one.$i.txt" 2>>"$out/desktop.err"
    node "$root/bench/web_start.mjs" "$address_one" >"$out/web-one.$i.txt" 2>>"$out/web.err"
    node "$root/bench/web_start.mjs" "$address" --forced-swiftshader >"$out/web-forced.$i.txt" 2>>"$out/web.err"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { local name=$1; shift; cat "$@" | grep "^$name" | sed -E 's/^[^0-9]*([0-9.]+).*/\1/'; }
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }
mb() { awk -v b="$1" 'BEGIN { printf "%.1f MB", b / 1e6 }'; }

desktop=$(field "start to window mapped" "$out"/desktop.*.txt | median)
web=$(field "page load to window shown" "$out"/web.*.txt | median)
desktop_one=$(field "start to window mapped" "$out"/desktop-one.*.txt | median)
web_one=$(field "page load to window shown" "$out"/web-one.*.txt | median)
web_forced=$(field "page load to window shown" "$out"/web-forced.*.txt | median)
sent=$(field transferred "$out"/web.*.txt | median)
decoded=$(field decoded "$out"/web.*.txt | median)
memory=$(field "program memory" "$out"/web.*.txt | median)
catalogue=$(stat -c %s "$build/data/Verb12Data.txt")
uncompressed=$(cat "$site/flexoria.html" "$site/early.js" "$site/qtloader.js" "$site/flexoria.js" "$site/flexoria.wasm" \
    "$build/data/Verb12Data.txt" | wc -c)

echo "| Figure | Measured | Baseline, same run | Ratio | Goal | Reproduce |"
echo "|---|---|---|---|---|---|"
echo "| Drill in the browser: page load to the window shown with the shipped catalogue ($(mb "$catalogue")), cache off, served on 127.0.0.1 | $(calc "$web") ms | the Linux drill, start to window mapped, same catalogue: $(calc "$desktop") ms | $(calc "$web / $desktop") x | within 4 x | \`bench/web_start.sh\` |"
echo "| The same with SwiftShader taken for a GPU (\`--use-angle=swiftshader\`: the page composited through it too, as the browser check runs) | $(calc "$web_forced") ms | the Linux drill, as above: $(calc "$desktop") ms | $(calc "$web_forced / $desktop") x | – | \`bench/web_start.sh\` |"
echo "| The same, less the same start on a 1-verb catalogue: what the catalogue costs | $(calc "$web - $web_one") ms: $(calc "$web") − $(calc "$web_one") ms | the Linux drill, the same difference: $(calc "$desktop - $desktop_one") ms: $(calc "$desktop") − $(calc "$desktop_one") ms | $(calc "($web - $web_one) / ($desktop - $desktop_one)") x | – | \`bench/web_start.sh\` |"
echo "| Bytes transferred for that load (page, its early script, loader, script, WebAssembly, catalogue), compressed | $(mb "$sent") | the same files uncompressed: $(mb "$uncompressed") | $(calc "$sent / $uncompressed") x | – | \`bench/web_start.sh\` |"
echo "| The program's memory in the page at the window shown | $(mb "$memory") | the catalogue: $(mb "$catalogue") | $(calc "$memory / $catalogue") x | – | \`bench/web_start.sh\` |"
echo
echo "Medians of $runs runs; decoded bodies $(mb "$decoded"). Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; $(date -u +%Y-%m-%d)."
