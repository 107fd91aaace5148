#!/usr/bin/env bash
# Two monitors on one X server of its own (Xorg with the dummy video driver,
# 1920x1080 at 0,0 and 1280x1024 at 1920,0): a live tank on each; the right
# monitor taken away while the program runs closes its tank and nothing
# else; put back, it gets a tank again; Escape ends with exit code 0. Then
# --root on the same server draws a tank into each monitor's rectangle.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/dummy_xorg.bash"
start_dummy_xorg monitor

LEFT=1920x1080+0+0
RIGHT=1280x1024+1920+0

"$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
poll 60 0.2 tanks_are "$RIGHT" "$LEFT" ||
    fail "tanks at $(tank_geometries | tr '\n' ' '); log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.2 moving "$LEFT" "$RIGHT" || fail "the tank at $STILL does not move"
[ -n "${TWO_MONITOR_SHOTS:-}" ] && import -window root "$TWO_MONITOR_SHOTS/two-tanks.png"

# The right monitor goes: its tank closes, the program goes on.
xrandr --delmonitor RIGHT
poll 20 0.2 tanks_are "$LEFT" || fail "after delmonitor: tanks at $(tank_geometries | tr '\n' ' ')"
kill -0 "$aquarium" 2>/dev/null || fail "the program ended with the monitor; log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.2 moving "$LEFT" || fail "the left tank stopped with the right monitor gone"
[ -n "${TWO_MONITOR_SHOTS:-}" ] && import -window root "$TWO_MONITOR_SHOTS/after-delmonitor.png"

# Back again: a tank within a second (here: within the budget of a busy machine).
add_right_monitor
poll 20 0.2 tanks_are "$RIGHT" "$LEFT" || fail "after setmonitor: tanks at $(tank_geometries | tr '\n' ' ')"
poll 60 0.2 moving "$RIGHT" || fail "the new right tank does not move"

# Escape in a tank ends the program normally.
press_until_closed Escape "$(first_window VornaFishScr)" || fail "Escape left the tank open"
wait_until_ended "$aquarium" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"

# --root: one window, a tank in each monitor's rectangle; nothing written.
before=$(ls -lR --time-style=full-iso "$STORAGE")
"$PROGRAM" --root >>"$SCRATCH/root.log" 2>&1 &
saver=$!
STARTED+=("$saver")
poll 60 0.2 moving "$LEFT" "$RIGHT" ||
    fail "--root: the rectangle $STILL does not move; log: $(cat "$SCRATCH/root.log")"
[ -n "${TWO_MONITOR_SHOTS:-}" ] && import -window root "$TWO_MONITOR_SHOTS/root.png"
kill -TERM "$saver"
wait_until_ended "$saver" || fail "--root did not end on SIGTERM"
[ "$(ls -lR --time-style=full-iso "$STORAGE")" = "$before" ] || fail "--root wrote into $STORAGE"

kill -TERM "$XORG_PID"
wait "$XORG_PID" 2>/dev/null || true
