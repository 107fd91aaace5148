#!/usr/bin/env bash
# Two outputs of a Wayland compositor (weston nested in the X server, one X
# window per output): the program on Wayland covers both with a live tank,
# and Escape ends it with exit code 0. Skipped (exit 77) where weston is not
# installed.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/weston_two_outputs.bash"

start_weston_two_outputs wayland-tanks
start_wayland_aquarium
poll 90 0.2 moving "${OUTPUTS[@]}" ||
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
