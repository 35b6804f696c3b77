#!/bin/sh
# Instructions the calculator executes from its first one to the end of its window's
# first paint, beside the bare Qt window showing the same controls
# (bench/startup_bare_window.cpp), counted by valgrind's callgrind. Unlike a time, the
# count hardly moves between runs or with other work on the machine, so a change of a
# few per cent shows.
#
# Both programs run the same way: on Qt's offscreen platform (no X server: the
# window system's share is not what is compared), the C.UTF-8 locale, a fixed hash
# seed, no desktop named, empty configuration and data folders (nothing kept from an
# earlier session is found), and with bench/first_paint_exit.cpp preloaded, which
# ends the process right after the first paint. The script prints both totals and
# their ratio against the target (1.05). With KEEP=DIR it leaves the callgrind files
# there for callgrind_annotate.
#
# Usage: bench/startup_instructions.sh BUILD_DIR   (the release preset's, normally)
set -eu

build=${1:?Usage: bench/startup_instructions.sh BUILD_DIR}
program="$build/app/cad-calculator"
reference="$build/bench/bare_window"
preload="$build/bench/libfirst_paint_exit.so"
for file in "$program" "$reference" "$preload"; do
    [ -e "$file" ] || { echo "Missing $file: build calculator, bare_window and first_paint_exit." >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is needed (Debian package valgrind)." >&2; exit 1; }
case $preload in /*) ;; *) preload="$PWD/$preload" ;; esac

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT INT TERM
outdir=${KEEP:-$workdir}
mkdir -p "$outdir"

# count NAME PROGRAM: prints the total instruction count of one start.
count() {
    home="$workdir/$1"
    mkdir -p "$home/config" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
        LD_PRELOAD="$preload" \
        valgrind --tool=callgrind --callgrind-out-file="$outdir/callgrind.$1" "$2" \
        >"$workdir/$1.log" 2>&1 || { cat "$workdir/$1.log" >&2; exit 1; }
    sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$outdir/callgrind.$1"
}

p=$(count program "$program")
r=$(count reference "$reference")
[ -n "$p" ] && [ -n "$r" ] || { echo "No totals in the callgrind output." >&2; exit 1; }
awk -v p="$p" -v r="$r" 'BEGIN {
    ratio = p / r
    printf "instructions to the first paint  program: %.1f M   bare window: %.1f M   ratio: %.3f (target 1.05, %s)\n",
        p / 1e6, r / 1e6, ratio, (ratio <= 1.05) ? "meets" : "MISSES"
}'
