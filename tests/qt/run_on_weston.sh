#!/usr/bin/env bash
# Starts a headless Wayland compositor of its own, runs a program on it with the toolkit's Wayland
# platform, and checks from the compositor's side that the program's window took the app id. The
# compositor is stopped whatever happens.
# Usage: run_on_weston.sh <output scale> <app id> <program> [arguments]
set -euo pipefail
scale=$1 app_id=$2
shift 2

# A runtime folder of its own (mktemp makes it mode 0700, as Wayland requires) and a socket name
# of its own: nothing reaches a compositor that is already running.
runtime=$(mktemp -d)
socket=kadenzo-test-$$
log=$runtime/weston.log
weston_pid=
stop_weston() {
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop_weston EXIT

# The "proto" log scope records every request that a client sends, set_app_id among them.
XDG_RUNTIME_DIR=$runtime timeout 600 weston --backend=headless-backend.so --socket="$socket" \
    --scale="$scale" --no-config --idle-time=0 --logger-scopes=log,proto --log="$log" \
    2>"$runtime/clients.log" &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $runtime/$socket ]] && break
    sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
    echo "weston did not start"
    cat "$log" "$runtime/clients.log" 2>/dev/null || true
    exit 1
fi

# The compositor has no seat, and the toolkit's text-input context reads the seat's on every key
# (Qt 6.4 crashes without one); the compose context, which the toolkit takes wherever the
# compositor offers no text input, does not.
status=0
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose \
    KADENZO_WAYLAND_SCALE=$scale timeout 540 "$@" || status=$?

# The log names each client by an address: the program is the one that set the app id.
client=$(grep -o "client 0x[0-9a-f]* rq xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$log" |
    head -n 1 | cut -d ' ' -f 2 || true)
if [[ -z $client ]]; then
    echo "the compositor received no set_app_id(\"$app_id\"); these it did:"
    grep 'set_app_id' "$log" || true
    status=1
else
    echo "the compositor received set_app_id(\"$app_id\")"
    expect_request() {
        if grep -q "client $client rq $1" "$log"; then
            echo "and $2"
        else
            echo "but not $2"
            status=1
        fi
    }
    # At scale 1 the buffer scale is left at its default of 1.
    if ((scale > 1)); then
        expect_request "wl_surface@[0-9]*\.set_buffer_scale($scale)" "a buffer drawn at scale $scale"
    fi
    expect_request "xdg_toplevel@[0-9]*\.destroy()" "the window's closing"
fi
if ((status != 0)); then
    echo "weston's log, without the requests and events:"
    grep -v '\[proto\]' "$log" || true
    echo "what weston and its own clients wrote to stderr:"
    cat "$runtime/clients.log"
fi
exit $status
