#!/usr/bin/env bash
# The idle watcher on sway 1.7 (org_kde_kwin_idle): a headless sway with two
# outputs, run as an ordinary user because sway refuses root. Nothing shows
# while the session is in use; once it has been idle for --saver-after
# seconds a moving tank covers each output (one screenshot per output with
# grim); a key typed with wtype hides both, and they come back at the next
# idle time. A compositor that goes away ends the watcher with one line and
# exit 1. Skipped (exit 77) where sway, grim or wtype is missing.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/sway_user.bash"

for tool in sway grim wtype setpriv; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

make_sway_user
start_sway 2 <<'CONFIG'
output HEADLESS-1 mode --custom 640x360 position 0 0
output HEADLESS-2 mode --custom 640x360 position 640 0
CONFIG

# Succeeds when every output shows a picture that changes within half a second.
outputs_moving() {
    local output spread differing
    for output in HEADLESS-1 HEADLESS-2; do
        as_user grim -o "$output" -t ppm "$HOME_DIR/a.ppm" 2>/dev/null || return 1
        sleep 0.5
        as_user grim -o "$output" -t ppm "$HOME_DIR/b.ppm" 2>/dev/null || return 1
        spread=$(convert "$HOME_DIR/a.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
        differing=$(compare -metric AE "$HOME_DIR/a.ppm" "$HOME_DIR/b.ppm" null: 2>&1 >/dev/null || true)
        ((spread > 20)) && awk -v n="${differing%% *}" 'BEGIN { exit !(n + 0 > 100) }' || return 1
    done
}
# Succeeds when both outputs show one flat colour: sway's empty desktop.
outputs_empty() {
    local output spread
    for output in HEADLESS-1 HEADLESS-2; do
        as_user grim -o "$output" -t ppm "$HOME_DIR/e.ppm" 2>/dev/null || return 1
        spread=$(convert "$HOME_DIR/e.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
        ((spread == 0)) || return 1
    done
}

start_as_user "$SCRATCH/watcher.log" QT_QPA_PLATFORM=wayland DBUS_SESSION_BUS_ADDRESS="unix:path=$HOME_DIR/no-bus" \
    "$PROGRAM" --saver --saver-after 3
watcher=$USER_PID
sleep 1 # the one fixed wait: what must NOT happen in the first second
outputs_empty || fail "a tank showed after 1 s of a 3 s idle time"
poll 60 0.2 outputs_moving || fail "the outputs show no moving tank; log: $(cat "$SCRATCH/watcher.log")"
[ -n "${SWAY_SHOTS:-}" ] && for output in HEADLESS-1 HEADLESS-2; do as_user grim -o "$output" - >"$SWAY_SHOTS/$output.png"; done

as_user wtype a
poll 5 0.1 outputs_empty || fail "a key did not hide the tanks"
kill -0 "$watcher" 2>/dev/null || fail "the watcher ended with its tanks; log: $(cat "$SCRATCH/watcher.log")"
poll 60 0.2 outputs_moving || fail "no tanks after the second idle time"

# The compositor going away ends the watcher with one line and exit 1.
kill "$SWAY_PID"
wait_until_ended "$watcher" 20 || fail "the watcher outlived sway"
[ "$ENDED_CODE" = 1 ] || fail "sway gone: exit code $ENDED_CODE; log: $(cat "$SCRATCH/watcher.log")"
[ "$(wc -l <"$SCRATCH/watcher.log")" = 1 ] || fail "sway gone, it said: $(cat "$SCRATCH/watcher.log")"
echo "sway gone: $(cat "$SCRATCH/watcher.log")"
echo "idle watcher on sway: all checks passed"
