#!/bin/sh
# Starts the program the way a desktop does from its entry, on a private Xvfb server
# without a window manager, and checks what the desktop then relies on: the window
# appears, its X11 class and instance are the entry's StartupWMClass (so the desktop
# matches the window to the entry and its icon), it carries its own icon and the
# entry's Chinese name is its title.
#
# Usage: check_desktop_entry.sh DESKTOP_FILE
# Needs Xvfb (xvfb), xwininfo and xprop (x11-utils): scripts/deps package.
set -eu

desktop_file=$1
field() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$desktop_file" | head -n 1
}
exec_line=$(field Exec)
wm_class=$(field StartupWMClass)
title=$(field 'Name\[zh_CN\]')
[ -n "$exec_line" ] && [ -n "$wm_class" ] && [ -n "$title" ] || {
    echo "FAIL: $desktop_file lacks Exec, StartupWMClass or Name[zh_CN]" >&2
    exit 1
}

workdir=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display and writes its number to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$workdir/display" ] && break
    sleep 0.1
done
[ -s "$workdir/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$workdir/xvfb.log" >&2; exit 1; }
DISPLAY=":$(cat "$workdir/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# As a desktop does: field codes (%f, %U, ...) stand for files the calculator does not
# take, and the rest is split into words and run without a shell.
command=$(printf '%s\n' "$exec_line" | sed 's/ *%[fFuUdDnNickvm]//g')
set -f
# shellcheck disable=SC2086 # splitting into words is the point
set -- $command
set +f
"$@" >"$workdir/program.log" 2>&1 &
program_pid=$!

# The one top-level window the program maps, as the root window lists it.
window=""
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        echo "FAIL: \"$exec_line\" ended before showing a window" >&2
        cat "$workdir/program.log" >&2
        exit 1
    fi
    window=$(xwininfo -root -children 2>/dev/null |
        awk '/^ +0x/ && !/has no name/ { print $1 }' | while read -r id; do
            xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
        done | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window appeared within 10 s" >&2; exit 1; }

status=0
expect() {
    if [ "$2" = "$3" ]; then
        echo "ok: $1 = $2"
    else
        echo "FAIL: $1 is $2, expected $3" >&2
        status=1
    fi
}
expect WM_CLASS "$(xprop -id "$window" WM_CLASS)" "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\""
expect _NET_WM_NAME "$(xprop -id "$window" _NET_WM_NAME)" "_NET_WM_NAME(UTF8_STRING) = \"$title\""
# The icon property holds width, height and the pixels of each size the window has.
icon=$(xprop -id "$window" -notype _NET_WM_ICON | head -n 1)
case $icon in
    "_NET_WM_ICON = "*) echo "ok: the window has an icon" ;;
    *) echo "FAIL: the window has no icon ($icon)" >&2; status=1 ;;
esac
exit $status
