#!/bin/sh
# The real program, ended by SIGKILL 50 ms after its last key, loses nothing: each key's
# changes are committed to the store before the next key is handled. On a private X
# server (Xvfb), with its XDG directories in a temporary folder,
#
#   1. 7, MS, then kill -9: the memory is in the store;
#   2. started again, 12+3=, then kill -9: the history row is there, the memory too;
#   3. started again, MR +1=, then kill -9: the new history row is 7 + 1 = 8, which only
#      a memory brought back from the store can give, and the first row is still there.
#
# Keys are typed with xdotool, as a user types them; the store is read with the sqlite3
# shell. Usage: kill_restart_test.sh PROGRAM
set -eu

program=$1
here=$(dirname "$0")
. "$here/private_x_server.sh"
for tool in Xvfb xdotool sqlite3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool (scripts/deps installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_private_x_server
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb
store="$XDG_DATA_HOME/cad-calculator/kept-state.sqlite3"

# Started again (at most three times) if it could not reach the X server: what is
# tested here is what it keeps, not whether a fresh X server takes every connection.
start_program() {
    for _ in 1 2 3; do
        "$program" >"$work/program.log" 2>&1 &
        program_pid=$!
        window=""
        for _ in $(seq 100); do
            window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
            kill -0 "$program_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$window" ] && break
        grep -q "could not connect to display" "$work/program.log" || break
        wait "$program_pid" 2>/dev/null || true
        sleep 0.5
    done
    [ -n "$window" ] || {
        echo "the program showed no window" >&2
        cat "$work/program.log" "$work/xvfb.log" >&2
        exit 1
    }
    xdotool windowfocus --sync "$window"
    sleep 0.3
}

kill_soon() {
    sleep 0.05
    kill -9 "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

kept() {
    sqlite3 "$store" "$1" 2>&1
}

fail() {
    echo "FAILED: $1" >&2
    echo "--- memory: $(kept 'SELECT marked, value FROM memory')" >&2
    echo "--- history:" >&2
    kept 'SELECT expression, result, value FROM history ORDER BY id' >&2
    exit 1
}

start_program
xdotool type --delay 40 "7"
xdotool key --delay 40 ctrl+shift+m
kill_soon
[ "$(kept 'SELECT marked, value FROM memory')" = "1|7" ] || fail "MS was not kept 50 ms after it"

start_program
xdotool type --delay 40 "12+3="
kill_soon
[ "$(kept "SELECT count(*) FROM history WHERE result = '15'")" = "1" ] ||
    fail "the history row 12+3 = 15 was not kept 50 ms after \"=\""
[ "$(kept 'SELECT value FROM memory')" = "7" ] || fail "the memory is gone after the second start"

start_program
xdotool key --delay 40 ctrl+r
xdotool type --delay 40 "+1="
kill_soon
[ "$(kept "SELECT count(*) FROM history WHERE result = '8'")" = "1" ] || fail "MR after the restart did not recall 7"
[ "$(kept "SELECT count(*) FROM history WHERE result = '15'")" = "1" ] || fail "the first session's row is gone"
echo "kill -9 and restart: nothing lost"
