#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill with a real screen reader: Orca, speaking through speech-dispatcher and espeak-ng into
# a null sound device, on its own session and accessibility bus under Xvfb. What Orca says is read
# from its debug log; what it is told, from AT-SPI. Keys only, no clicks.
# Usage: screen_reader.sh PATH/TO/flexoria PATH/TO/Verb12Data.txt
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

if ! command -v orca >/dev/null; then
    echo "SKIPPED: orca is not installed (scripts/deps.sh installs it)"
    exit 77
fi
program=$(realpath "$1")
catalogue=$(realpath "$2")
e2e_patience=40 # Orca reads the whole window at start-up, which takes a while
e2e_under_xvfb 1280x1024

# A home, runtime folder and configuration of this test's own; sound goes nowhere.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
export AUDIODEV=null
eval "$(dbus-launch --sh-syntax)"
e2e_pids+=("$DBUS_SESSION_BUS_PID")
e2e_start /usr/libexec/at-spi-bus-launcher --launch-immediately
e2e_start openbox
orca_log=$work/orca.log
# Orca writes its debug file through a full buffer, so that the last things said wait in it until
# more follows: it runs here with the files it writes line-buffered.
e2e_start /usr/bin/python3 -c '
import builtins, runpy, sys
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' --debug-file="$orca_log"

said() { grep -a "SPEECH OUTPUT: '" "$orca_log" | sed "s/^.*SPEECH OUTPUT: '//; s/'[^']*$//"; }
# Orca said something matching REGEX after the mark set by `mark`.
spoken_after_mark() {
    said | tail -n +$((spoken_mark + 1)) | grep -E -q -- "$1" ||
        { said | tail -n +$((spoken_mark + 1)); return 1; }
}
mark() { spoken_mark=$(said | wc -l); }
spoken_mark=0

eventually grep -a -q "Screen reader on" "$orca_log"

cp "$catalogue" "$work/Verb12Data.txt"
cd "$work"
e2e_start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
e2e_window Flexoria
query() { /usr/bin/python3 "$here/atspi_query.py" Flexoria "$@"; }
focused_name() { query focused | sed -n 1p; }
focused_matches() { focused_name | grep -E -q -- "$1" || { focused_name; return 1; }; }
description_matches() { query description "$1" | grep -E -q -- "$2"; }

check "the window is told as a window and spoken" eventually spoken_after_mark "^Flexoria frame"
check "the first focus, in the beige panel, is spoken" eventually spoken_after_mark "Show Random push button"

# Each button of both panels is spoken as Tab reaches it.
for button in "Show Correct" "Restore after Show Correct" "Test Answers" \
    "Restore after Test Answers" "Show All" "Restore after Show All"; do
    mark
    xdotool key Tab
    check "Tab to $button is spoken" eventually spoken_after_mark "^$button push button"
done

# Roles and keys as AT-SPI tells them.
check "the beige panel is a group" same "$(query role 'Show Correct and Show Random')" panel
check "the green panel is a group" same "$(query role 'Test Answers and Show All')" panel
check "the window is a window" same "$(query window)" frame
check "Test Answers tells its key" same "$(query key 'Test Answers')" "Alt+T"
check "Show Correct tells its key" same "$(query key 'Show Correct')" "Alt+C"
check "Copy tells its key on both twins" \
    same "$(query key 'Copy, left') $(query key 'Copy, right')" "Alt+O Alt+O"
check "the special characters tell theirs" \
    same "$(query key 'Insert ä, right') $(query key 'Insert ß, left')" "F5 F8"

# Into the first box, a wrong letter, Test Answers by its key: the result is spoken, the focus
# stays in the box, and the box says it is wrong.
xdotool key alt+w
eventually focused_matches "word 1"
first_box=$(focused_name)
mark
xdotool type --delay 200 x
xdotool key alt+t
check "the Test Answers result is spoken" eventually spoken_after_mark "^notification [0-9]+ of [0-9]+ wrong"
check "the focus stayed in the box" same "$(focused_name)" "$first_box"
check "the wrong box says so" eventually description_matches "$first_box" "Marked wrong"

mark
xdotool key alt+c
check "Show Correct's fill is spoken" eventually spoken_after_mark "^notification Shown: "

# The Alpha box, a few letters, Return: the new verb, its meaning and the tense are spoken.
mark
xdotool key alt+l
xdotool type --delay 200 wasch
xdotool key Return
check "the verb change is spoken" eventually spoken_after_mark "^notification waschen, to wash.*, Indikativ Pr"

# The help: its key puts the focus into its text; Tab goes round what is on the help, and the
# hidden controls behind it are never reached.
xdotool key alt+h
check "the help text has the focus" eventually focused_matches "^Help text$"
behind=0
for _ in 1 2 3 4 5 6; do
    xdotool key Tab
    sleep 0.3
    path=$(query focused)
    grep -qx -e "Help" -e "Help text" -e "Close help" -e "Secret Check Box" -e "Fonts" \
        <<<"$(sed -n 1,2p <<<"$path")" || { behind=1; echo "Tab reached: $path"; }
done
check "Tab stays on the help" same "$behind" 0

[ -z "${keep_log:-}" ] || cp "$orca_log" "$keep_log"
e2e_summary screen_reader_e2e
