# Sourced by the tests that drive the real program on an X server of their own.
# start_private_x_server starts Xvfb on a free display, sets xvfb_pid (for the
# caller's cleanup) and exports DISPLAY once the server takes connections. It writes
# the display number and the server's log into the caller's $work folder.
start_private_x_server() {
    # Xvfb picks a free display and writes its number to the descriptor it is given;
    # -noreset keeps it from starting over between two clients (the readiness probe
    # below and the program), when a new connection could be refused.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    # Taking connections before the program needs one.
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
}
