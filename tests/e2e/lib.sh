# Shared steps of the end-to-end tests: sourced by each script after `set -euo pipefail`.
#
#   e2e_under_xvfb SCREEN "$@"   run the calling script again inside its own Xvfb (once)
#   e2e_workdir                  $work: a temporary folder, removed at exit with every started process
#   e2e_start COMMAND...         start a program in the background; ended at exit
#   e2e_window TITLE             the visible window of that exact title; sets X and Y, its client corner
#   e2e_drill FLEXORIA MAKE_CATALOGUE [VAR=VALUE...]
#                                $work with a 3-verb synthetic catalogue, the drill started there
#                                (with those environment settings) and its window found
#   click LEFT TOP               a click at client coordinates, then a short pause
#   shot NAME                    screenshot to $work/NAME.png (and to $shots/ when that is set)
#   colour NAME LEFT TOP         the colour of one pixel of a screenshot, at client coordinates
#   check WHAT COMMAND...        count a check as passed or failed, saying which
#   same A B / differ A B        conditions for check
#   e2e_summary NAME             the closing "N passed, N failed" line; fails when any failed

e2e_under_xvfb() {
    local screen=$1
    shift
    if [ -z "${FLEXORIA_E2E_DISPLAY_READY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 ${screen}x24" env FLEXORIA_E2E_DISPLAY_READY=1 bash "$0" "$@"
    fi
}

e2e_pids=()
e2e_cleanup() {
    local pid
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "${work:-}" ] && rm -rf "$work"
}
trap e2e_cleanup EXIT

e2e_workdir() { work=$(mktemp -d); }

e2e_start() {
    "$@" &
    e2e_pids+=($!)
}

e2e_window() {
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

e2e_drill() {
    local program make_catalogue
    program=$(realpath "$1")
    make_catalogue=$(realpath "$2")
    shift 2
    e2e_workdir
    cd "$work"
    "$make_catalogue" 3 Verb12Data.txt
    e2e_start env "$@" "$program"
    e2e_window Flexoria
}

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }

shot() {
    import -window root "$work/$1.png"
    [ -z "${shots:-}" ] || cp "$work/$1.png" "$shots/$1.png"
}

colour() { convert "$work/$1.png" -format "%[pixel:p{$((X + $2)),$((Y + $3))}]" info:; }

e2e_passed=0
e2e_failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        e2e_passed=$((e2e_passed + 1))
    else
        echo "FAILED: $what"
        e2e_failed=$((e2e_failed + 1))
    fi
}
same() { [ "$1" = "$2" ] || { echo "got '$1', expected '$2'"; return 1; }; }
differ() { [ "$1" != "$2" ] || { echo "both '$1'"; return 1; }; }

e2e_summary() {
    echo "$1: $e2e_passed passed, $e2e_failed failed"
    [ "$e2e_failed" -eq 0 ]
}
