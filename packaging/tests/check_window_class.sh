#!/usr/bin/env bash
# Opens the program on an X server of its own and checks that the window's class (the second
# string of WM_CLASS) is the desktop entry's StartupWMClass: that is how a dock groups the window
# with its launcher.
# Usage: check_window_class.sh <desktop file> <program>
set -euo pipefail
desktop_file=$1 program=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[[ -n $expected ]] || { echo "no StartupWMClass in $desktop_file"; exit 1; }

work=$(mktemp -d)
pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    rm -rf "$work"
}
trap stop_all EXIT

# Xvfb writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.2
done
[[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(<"$work/display")

XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb timeout 60 "$program" &
pids+=($!)

# The window appears once the program has started; its title is the program's name.
found=
for _ in $(seq 100); do
    if found=$(xprop -name Kadenzo -notype WM_CLASS 2>/dev/null); then
        break
    fi
    sleep 0.2
done
echo "${found:-no window named Kadenzo}"
# WM_CLASS = "instance", "class"
class=$(sed -n 's/^WM_CLASS = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$found")
if [[ $class != "$expected" ]]; then
    echo "window class \"$class\", StartupWMClass \"$expected\""
    exit 1
fi
echo "window class \"$class\" is the desktop entry's StartupWMClass"
