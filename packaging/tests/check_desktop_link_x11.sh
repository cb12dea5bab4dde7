#!/usr/bin/env bash
# Opens the program on an X server of its own, as a launcher does for a desktop entry with
# StartupNotify=true, and checks the two things a dock needs: the window's class (the second string
# of WM_CLASS) is the entry's StartupWMClass, so that the window is grouped with its launcher, and
# the program ends the launch feedback (a _NET_STARTUP_INFO message to the root window), so that
# the busy cursor stops when the window is there.
# Usage: check_desktop_link_x11.sh <desktop file> <program>
set -euo pipefail
desktop_file=$1 program=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[[ -n $expected ]] || { echo "no StartupWMClass in $desktop_file"; exit 1; }
grep -qx 'StartupNotify=true' "$desktop_file" || { echo "no StartupNotify=true"; exit 1; }

work=$(mktemp -d)
pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    rm -rf "$work"
}
trap stop_all EXIT

# Polls a command for up to ten seconds.
within_ten_seconds() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Xvfb writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
within_ten_seconds test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
DISPLAY=:$(<"$work/display")
export DISPLAY

# Startup messages go to the root window. The watch is ready once it has seen a property change
# of its own making.
root_events=$work/root-events
xev -root -event property >"$root_events" &
pids+=($!)
watch_ready() {
    xprop -root -f KADENZO_WATCH 8s -set KADENZO_WATCH ready
    grep -q KADENZO_WATCH "$root_events"
}
within_ten_seconds watch_ready || { echo "xev did not start"; exit 1; }

DESKTOP_STARTUP_ID=kadenzo-launch_TIME0 XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb \
    timeout 60 "$program" &
pids+=($!)

failed=0
# The window's title is the program's name. On a loaded machine the name can be there a moment
# before the class.
window_class() {
    xprop -name Kadenzo -notype WM_CLASS >"$work/class" 2>/dev/null && grep -q '^WM_CLASS = ' "$work/class"
}
if within_ten_seconds window_class; then
    cat "$work/class"
    # WM_CLASS = "instance", "class"
    class=$(sed -n 's/^WM_CLASS = "[^"]*", "\([^"]*\)"$/\1/p' "$work/class")
    if [[ $class == "$expected" ]]; then
        echo "window class \"$class\" is the desktop entry's StartupWMClass"
    else
        echo "window class \"$class\", StartupWMClass \"$expected\""
        failed=1
    fi
else
    echo "no window named Kadenzo with a class: $(cat "$work/class" 2>/dev/null)"
    failed=1
fi
if within_ten_seconds grep -q '_NET_STARTUP_INFO' "$root_events"; then
    echo "the program ended the launch feedback"
else
    echo "no _NET_STARTUP_INFO message from the program"
    failed=1
fi
exit $failed
