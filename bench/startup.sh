#!/bin/sh
# Start-up time and memory of the calculator beside a bare Qt window showing the same
# controls (bench/startup_bare_window.cpp), on a private Xvfb server without a window
# manager. Each run: startup_probe spawns the program, times exec to the moment its
# window is mapped and reads its PSS one second later. The two programs alternate
# (which one goes first swaps from pair to pair), after one unmeasured warm-up start
# each; the script prints every run, the medians, and the paired ratios program /
# reference with their medians against the targets (start-up 1.1, PSS 1.15). The
# processor time until the window is mapped is shown beside them: it hardly moves
# when other work competes for the processors, where the wall time does.
#
# Usage: bench/startup.sh BUILD_DIR [PAIRS]   (9 pairs by default)
# scripts/startup-bench installs what is missing, builds and runs this.
set -eu

build=${1:?Usage: bench/startup.sh BUILD_DIR [PAIRS]}
pairs=${2:-9}
program="$build/app/cad-calculator"
reference="$build/bench/bare_window"
probe="$build/bench/startup_probe"
for file in "$program" "$reference" "$probe"; do
    [ -x "$file" ] || { echo "Missing $file: build the release preset first." >&2; exit 1; }
done

workdir=$(mktemp -d)
xvfb_pid=""
dbus_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$workdir/display" ] && break
    sleep 0.1
done
[ -s "$workdir/display" ] || { echo "Xvfb did not start" >&2; cat "$workdir/xvfb.log" >&2; exit 1; }

# A session bus, as a desktop session has: without one, Qt's accessibility bridge
# makes libdbus fork a dbus-launch in the background of every start. It starts no
# services, so that nothing outlives the benchmark.
cat >"$workdir/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$workdir</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$workdir/bus.conf" --nofork --print-address=3 3>"$workdir/bus" 2>"$workdir/bus.log" &
dbus_pid=$!
for _ in $(seq 50); do
    [ -s "$workdir/bus" ] && break
    sleep 0.1
done
[ -s "$workdir/bus" ] || { echo "dbus-daemon did not start" >&2; cat "$workdir/bus.log" >&2; exit 1; }

# Both programs see the same environment: this server and bus, the C.UTF-8 locale, no
# desktop named (so no desktop's platform theme), and a private runtime directory.
mkdir -m 700 "$workdir/runtime"
run() {
    env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 DISPLAY=":$(cat "$workdir/display")" \
        DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$workdir/bus")" \
        XDG_RUNTIME_DIR="$workdir/runtime" "$probe" "$1"
}
# "startup_ms=12.34 pss_kb=5678 cpu_ms=9.87" -> "12.34 5678 9.87"
measure() {
    run "$1" | sed -n 's/^startup_ms=\([0-9.]*\) pss_kb=\([0-9]*\) cpu_ms=\([0-9.]*\)$/\1 \2 \3/p'
}

run "$program" >/dev/null
run "$reference" >/dev/null

: >"$workdir/runs"
i=1
while [ "$i" -le "$pairs" ]; do
    if [ $((i % 2)) -eq 1 ]; then
        p=$(measure "$program")
        r=$(measure "$reference")
    else
        r=$(measure "$reference")
        p=$(measure "$program")
    fi
    [ -n "$p" ] && [ -n "$r" ] || { echo "Run $i failed" >&2; exit 1; }
    echo "$i $p $r" >>"$workdir/runs"
    i=$((i + 1))
done

# Columns: pair, program ms, kB, CPU ms, reference ms, kB, CPU ms.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
column() {
    awk -v c="$1" '{ print $c }' "$workdir/runs" | median
}
ratio() {
    awk -v a="$1" -v b="$2" '{ printf "%.4f\n", $a / $b }' "$workdir/runs" | median
}

echo "      ---------- program ----------  --------- reference ---------  ----- program / reference -----"
echo "pair  start-up ms  PSS kB   (CPU ms)  start-up ms  PSS kB   (CPU ms)  start-up    PSS   (CPU)"
awk '{ printf "%4d  %11.2f  %6d  (%7.2f)  %11.2f  %6d  (%7.2f)  %8.3f  %5.3f  (%5.3f)\n",
       $1, $2, $3, $4, $5, $6, $7, $2 / $5, $3 / $6, $4 / $7 }' "$workdir/runs"
echo
printf 'median  program: %.2f ms, %.0f kB PSS (%.2f ms CPU)   reference: %.2f ms, %.0f kB PSS (%.2f ms CPU)\n' \
    "$(column 2)" "$(column 3)" "$(column 4)" "$(column 5)" "$(column 6)" "$(column 7)"
time_ratio=$(ratio 2 5)
pss_ratio=$(ratio 3 6)
printf 'median paired ratio of the processor time until the window is mapped: %.3f\n' "$(ratio 4 7)"
verdict() {
    awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "meets" : "MISSES" }'
}
printf 'median paired ratio  start-up: %.3f (target 1.1, %s)   PSS: %.3f (target 1.15, %s)\n' \
    "$time_ratio" "$(verdict "$time_ratio" 1.1)" "$pss_ratio" "$(verdict "$pss_ratio" 1.15)"
