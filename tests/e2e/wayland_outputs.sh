#!/usr/bin/env bash
# Two outputs of a Wayland compositor (weston nested in the X server, one X
# window per output): the program on Wayland covers both with a live tank,
# and Escape ends it with exit code 0. Skipped (exit 77) where weston is not
# installed.
source "$(dirname "$0")/common.bash"

if ! command -v weston >/dev/null; then
    echo "skipped: weston is not installed"
    exit 77
fi

# Two 640x360 outputs, side by side on the compositor's desktop.
weston --backend=x11-backend.so --output-count=2 --width=640 --height=360 --socket=wayland-tanks \
    --idle-time=0 >"$SCRATCH/weston.log" 2>&1 &
STARTED+=($!)
# Prints the X window of output $1 (screen0, screen1); fails while there is none.
output_window() {
    local id
    id=$(xwininfo -root -tree | grep -F "\"Weston Compositor - $1\":" | awk '{ print $1; exit }')
    [ -n "$id" ] && echo "$id"
}
poll 60 0.2 test -S "$XDG_RUNTIME_DIR/wayland-tanks" || fail "weston did not start: $(tail -5 "$SCRATCH/weston.log")"
poll 30 0.2 output_window screen1 >/dev/null || fail "weston shows no second output: $(tail -5 "$SCRATCH/weston.log")"
# The output windows open stacked at the X screen's corner, where the one
# below would be covered: side by side, as monitors stand.
xdotool windowmove "$(output_window screen0)" 0 0
xdotool windowmove "$(output_window screen1)" 640 0

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-tanks "$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
poll 90 0.2 moving 640x360+0+0 640x360+640+0 ||
    fail "the output at $STILL shows no moving tank; log: $(cat "$SCRATCH/aquarium.log")"
[ -n "${TWO_MONITOR_SHOTS:-}" ] && import -window root -crop 1280x360+0+0 "$TWO_MONITOR_SHOTS/wayland.png"

# Escape reaches the tank that has the keyboard through the output window.
escape() {
    not_running "$aquarium" && return 0
    timeout 2 xdotool windowfocus --sync "$(output_window screen1)" 2>/dev/null || true
    press Escape
    return 1
}
poll 20 1 escape || fail "Escape left the program running"
wait_until_ended "$aquarium" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
