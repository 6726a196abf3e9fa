# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end tests and of the install and package checks: sourced by each
# script after `set -euo pipefail`. Sourcing makes $work, a temporary folder, and a home folder
# inside it ($HOME and the XDG folders); at exit every process started here, the Xvfb server and
# $work are removed.
#
# Display and processes
#   e2e_under_xvfb SCREEN        start an Xvfb of SCREEN pixels (WIDTHxHEIGHT) on a display number
#                                that it picks itself as free, and export DISPLAY
#   e2e_workdir                  $work (kept for scripts that ask for it; sourcing makes it)
#   e2e_start COMMAND...         start a program in the background; ended at exit
#   e2e_search REGEX / e2e_find TITLE
#                                the first visible window whose title matches, if any (use with
#                                eventually)
#   e2e_window TITLE             wait for the visible window of that exact title, mapped and drawn
#                                (more than one colour in it); sets WINDOW, and X, Y, WIDTH, HEIGHT
#                                of its client area
#   e2e_wine_prefix              make the fresh wine prefix $WINEPREFIX and wait for wine to settle;
#                                a second try, after showing what wine said, when the first fails
#   e2e_drill FLEXORIA MAKE_CATALOGUE [VAR=VALUE...]
#                                $work with a 3-verb synthetic catalogue, the drill started there
#                                (with those environment settings) and its window found
#
# Input and screenshots
#   click LEFT TOP               a click at client coordinates
#   shot NAME                    screenshot to $work/NAME.png now (and to $shots/ when that is set)
#   settled NAME                 screenshot once two in a row agree: the screen has stopped changing
#                                (a blinking caret keeps it changing: for screens without one)
#   colour NAME LEFT TOP         the colour of one pixel of screenshot NAME, at client coordinates
#   clipboard                    the text on the X clipboard (empty when there is none)
#
# Waiting: poll a condition instead of sleeping
#   eventually COMMAND...        run COMMAND until it succeeds, at most $e2e_patience seconds (10);
#                                its status and output are those of its last run
#   pixel_becomes NAME LEFT TOP COLOUR
#                                screenshots NAME until that pixel has COLOUR (use with eventually)
#
# Checks
#   check WHAT COMMAND...        run COMMAND and count it as passed or failed; a failed check
#                                shows COMMAND's output
#   same A B / differ A B        conditions for check
#   e2e_summary NAME             the closing "N passed, N failed" line; fails when any failed

e2e_pids=()
e2e_xvfb=
e2e_patience=${e2e_patience:-10}
work=$(mktemp -d)
# What desktop programs keep under the home folder (a window manager's and GLib's caches and
# settings, the address of a session bus they start, fonts' caches) goes to a home of the test's
# own inside $work.
mkdir -p "$work/home"
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share

e2e_cleanup() {
    local pid
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # Clients left on the display, such as xclip keeping a selection, end with the server.
    [ -n "$e2e_xvfb" ] && kill "$e2e_xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap e2e_cleanup EXIT

e2e_wine_prefix() {
    local try
    for try in 1 2; do
        if wineboot -i >"$work/wineboot.log" 2>&1 && wineserver -w; then return 0; fi
        echo "making the wine prefix failed (try $try); wine said:"
        cat "$work/wineboot.log"
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    done
    return 1
}

e2e_under_xvfb() {
    local screen=$1 display=
    # Xvfb takes the first display number whose lock it can claim and writes it to -displayfd
    # once it accepts clients: no guess that another test's server could take in between. The file
    # is there before the server starts, so that reading it never races the background redirection.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    e2e_xvfb=$!
    for _ in $(seq 200); do
        display=$(cat "$work/display")
        [ -n "$display" ] && break
        kill -0 "$e2e_xvfb" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$display"
}

e2e_workdir() { mkdir -p "$work"; }

e2e_start() {
    "$@" &
    e2e_pids+=($!)
}

# The first visible window whose title matches REGEX, if there is one. xdotool fails when a window
# goes away while it searches (a dialog closing): such a search counts as finding nothing yet.
e2e_search() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .
}
# The same for a window of that exact title.
e2e_find() { e2e_search "^$1\$"; }
e2e_window() {
    WINDOW=$(e2e_patience=20 eventually e2e_find "$1") || { echo "no window \"$1\""; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    eventually e2e_drawn window
}
# Screenshot NAME shows more than one colour inside the window's client area.
e2e_drawn() {
    import -window root "$work/$1.png"
    [ "$(convert "$work/$1.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" -format %k info:)" -gt 1 ]
}

e2e_drill() {
    local program make_catalogue
    program=$(realpath "$1")
    make_catalogue=$(realpath "$2")
    shift 2
    cd "$work"
    "$make_catalogue" 3 Verb12Data.txt
    e2e_start env "$@" "$program"
    e2e_window Flexoria
}

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

shot() {
    import -window root "$work/$1.png"
    [ -z "${shots:-}" ] || cp "$work/$1.png" "$shots/$1.png"
}

settled() {
    import -window root "$work/$1.previous.png"
    local tries
    for ((tries = 0; tries < e2e_patience * 10; tries++)); do
        sleep 0.1
        shot "$1"
        cmp -s "$work/$1.png" "$work/$1.previous.png" && return 0
        mv "$work/$1.png" "$work/$1.previous.png"
    done
    echo "the screen kept changing"
    return 1
}

colour() { convert "$work/$1.png" -format "%[pixel:p{$((X + $2)),$((Y + $3))}]" info:; }

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

eventually() {
    local deadline=$((SECONDS + e2e_patience)) status
    while true; do
        status=0
        "$@" >"$work/eventually.out" 2>&1 || status=$?
        if [ "$status" -eq 0 ] || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$work/eventually.out"
            return "$status"
        fi
        sleep 0.1
    done
}

pixel_becomes() {
    shot "$1"
    same "$(colour "$1" "$2" "$3")" "$4"
}

e2e_passed=0
e2e_failed=0
check() {
    local what=$1 status=0
    shift
    "$@" >"$work/check.out" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        echo "ok: $what"
        e2e_passed=$((e2e_passed + 1))
    else
        echo "FAILED: $what"
        sed 's/^/    /' "$work/check.out"
        e2e_failed=$((e2e_failed + 1))
    fi
}
same() { [ "$1" = "$2" ] || { echo "got '$1', expected '$2'"; return 1; }; }
differ() { [ "$1" != "$2" ] || { echo "both '$1'"; return 1; }; }

e2e_summary() {
    echo "$1: $e2e_passed passed, $e2e_failed failed"
    [ "$e2e_failed" -eq 0 ]
}
