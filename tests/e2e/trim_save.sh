#!/usr/bin/env bash
# Runs flexoria-trim under Xvfb: clicks "Trim", types a file name into the save dialog and
# compares the saved bytes with the records expected.
# Usage: trim_save.sh PATH/TO/flexoria-trim [SCREENSHOT_DIR]
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_under_xvfb 1280x1024 "$@"

program=$(realpath "$1")
shots=${2:-}
e2e_workdir

# One record: a first line with the kind code in a 30-character label and the infinitive, then
# 394 lines naming the record, one with a Windows-1252 "ä".
record() { # kind infinitive tag
    printf '%-30s%s\n' "$1" "$2"
    for ((i = 1; i < 395; i++)); do
        if ((i == 7)); then printf '%s line %d \xe4\n' "$3" "$i"; else printf '%s line %d\n' "$3" "$i"; fi
    done
}
crlf() { sed 's/$/\r/'; }

cd "$work"
{
    record refl "sich waschen" R0
    record nons waschen R1
    record nons lesen R2
    record nons waschen R3
} >Verb12Data.txt
printf 'waschen\r\n\tlesen \r\nwaschen' >listin.txt
{
    record refl "sich waschen" R0
    record nons waschen R3
    record nons lesen R2
    record refl "sich waschen" R0
    record nons waschen R3
} | crlf >expected.txt

e2e_start "$program"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Flexoria Trim$' | head -1)
sleep 0.5
[ -n "$shots" ] && import -window root "$shots/trim_window.png"

# "Trim" sits at 24, 8 with a size of 75 x 25 in the window.
xdotool mousemove --window "$window" 61 20 click 1
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name 'Save As' | head -1)
sleep 0.5
xdotool windowfocus --sync "$dialog" || true
xdotool type --delay 20 "$work/out.txt"
[ -n "$shots" ] && import -window root "$shots/trim_save_dialog.png"
xdotool key Return

for _ in $(seq 100); do
    [ -s out.txt ] && cmp -s out.txt expected.txt && break
    sleep 0.1
done
check "the saved file holds the picked records, CR LF after every line" cmp out.txt expected.txt
check "the program still runs after the save" kill -0 "${e2e_pids[0]}"
if [ -n "$shots" ]; then
    import -window root "$shots/trim_done.png"
    xdotool mousemove --window "$window" 447 9 click 1 # "H"
    sleep 0.5
    import -window root "$shots/trim_after.png"
fi
e2e_summary "trim save"
