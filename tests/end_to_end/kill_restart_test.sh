#!/bin/sh
# The real program, ended by SIGKILL a second and a half after its last key, loses
# nothing: on a private X server (Xvfb), with its XDG directories in a temporary folder,
#
#   1. 7, MS, 12+3=, then kill -9: the memory and the history are on disk;
#   2. started again, MR +1=, then kill -9: the new history row is 7 + 1 = 8, which only
#      a memory brought back from disk can give, and the first row is still there.
#
# Keys are typed with xdotool, as a user types them. Usage: kill_restart_test.sh PROGRAM
set -eu

program=$1
here=$(dirname "$0")
. "$here/private_x_server.sh"
for tool in Xvfb xdotool; do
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
history="$XDG_DATA_HOME/cad-calculator/history.json"
memory="$XDG_DATA_HOME/cad-calculator/memory.json"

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

kill_after_a_while() {
    sleep 1.5
    kill -9 "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

fail() {
    echo "FAILED: $1" >&2
    for file in "$memory" "$history"; do
        echo "--- $file" >&2
        cat "$file" >&2 2>/dev/null || echo "(missing)" >&2
    done
    exit 1
}

start_program
xdotool type --delay 40 "7"
xdotool key --delay 40 ctrl+shift+m
xdotool type --delay 40 "12+3="
kill_after_a_while
grep -q '"value": "7"' "$memory" || fail "the memory was not written before the kill"
grep -q '"result": "15"' "$history" || fail "the history row 12+3 = 15 was not written before the kill"

start_program
xdotool key --delay 40 ctrl+r
xdotool type --delay 40 "+1="
kill_after_a_while
grep -q '"result": "8"' "$history" || fail "MR after the restart did not recall 7"
grep -q '"result": "15"' "$history" || fail "the first session's row is gone"
echo "kill -9 and restart: nothing lost"
