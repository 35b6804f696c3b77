#!/bin/sh
# What a screen reader hears: the real program on a private X server (Xvfb), with a
# private session bus and its own accessibility bus, typed at with xdotool while
# screen_reader_listener.py listens to the AT-SPI events as a screen reader does.
# Usage: screen_reader_test.sh PROGRAM
set -eu

program=$1
here=$(dirname "$0")
. "$here/private_x_server.sh"
for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool (scripts/deps installs it)" >&2; exit 1; }
done
# The AT-SPI bindings are Debian's, built for Debian's Python; a python3 found first on
# the PATH (a virtual environment, a Python of one's own) may lack them.
python=""
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || { echo "needs Python's AT-SPI bindings (scripts/deps installs them)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_private_x_server
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"
# Qt's bridge talks to assistive technology only when told that one runs; a desktop
# would say so through its settings, which this session has none of.
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The session bus ends with the listener; the accessibility bus it starts on demand
# (the at-spi-bus-launcher) ends with the session bus.
dbus-run-session -- "$python" "$here/screen_reader_listener.py" "$program"
