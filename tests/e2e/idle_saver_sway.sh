#!/usr/bin/env bash
# The idle watcher on sway 1.7 (org_kde_kwin_idle): a headless sway with two
# outputs, run as an ordinary user because sway refuses root. Nothing shows
# while the session is in use; once it has been idle for --saver-after
# seconds a moving tank covers each output (one screenshot per output with
# grim); a key typed with wtype hides both, and they come back at the next
# idle time. A compositor that goes away ends the watcher with one line and
# exit 1. Skipped (exit 77) where sway, grim or wtype is missing or the test
# cannot make a user.
source "$(dirname "$0")/common.bash"

for tool in sway grim wtype runuser; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
user=vornarium-e2e # shared by the scripts that need an ordinary user; never removed
if ! id "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --shell /usr/sbin/nologin "$user" 2>/dev/null || id "$user" >/dev/null 2>&1 ||
        { echo "skipped: cannot make the user $user"; exit 77; }
fi

# The user's own directories inside the scratch folder.
chmod 0711 "$SCRATCH"
home="$SCRATCH/sway-user"
mkdir -p "$home/runtime" "$home/config" "$home/shots"
chmod 0700 "$home/runtime"
chown -R "$user" "$home"
chmod 0755 "$home"
cat >"$home/sway.config" <<'CONFIG'
output HEADLESS-1 mode --custom 640x360 position 0 0
output HEADLESS-2 mode --custom 640x360 position 640 0
CONFIG
as_user() {
    runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_CONFIG_HOME="$home/config" ${socket:+WAYLAND_DISPLAY=$socket} "$@"
}

# runuser stays as the parent of what it runs: on the way out, end those
# children first, then what common.bash started.
end_user_processes() {
    local runner child
    for runner in "${RUNNERS[@]}"; do
        for child in $(pgrep -P "$runner" 2>/dev/null); do kill -9 "$child" 2>/dev/null || true; done
    done
    cleanup
}
RUNNERS=()
trap end_user_processes EXIT

socket=
as_user WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=2 WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$home/sway.config" >"$SCRATCH/sway.log" 2>&1 &
sway_runner=$!
STARTED+=("$sway_runner")
RUNNERS+=("$sway_runner")
find_socket() {
    socket=$(cd "$home/runtime" && ls wayland-? 2>/dev/null | head -n1)
    [ -n "$socket" ]
}
poll 60 0.1 find_socket || fail "sway did not start: $(tail -5 "$SCRATCH/sway.log")"

# Succeeds when every output shows a picture that changes within half a second.
outputs_moving() {
    local output spread differing
    for output in HEADLESS-1 HEADLESS-2; do
        as_user grim -o "$output" -t ppm "$home/shots/a.ppm" 2>/dev/null || return 1
        sleep 0.5
        as_user grim -o "$output" -t ppm "$home/shots/b.ppm" 2>/dev/null || return 1
        spread=$(convert "$home/shots/a.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
        differing=$(compare -metric AE "$home/shots/a.ppm" "$home/shots/b.ppm" null: 2>&1 >/dev/null || true)
        ((spread > 20)) && awk -v n="${differing%% *}" 'BEGIN { exit !(n + 0 > 100) }' || return 1
    done
}
# Succeeds when both outputs show one flat colour: sway's empty desktop.
outputs_empty() {
    local output spread
    for output in HEADLESS-1 HEADLESS-2; do
        as_user grim -o "$output" -t ppm "$home/shots/e.ppm" 2>/dev/null || return 1
        spread=$(convert "$home/shots/e.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
        ((spread == 0)) || return 1
    done
}

as_user QT_QPA_PLATFORM=wayland DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-bus" \
    "$PROGRAM" --saver --saver-after 3 >"$SCRATCH/watcher.log" 2>&1 &
watcher_runner=$!
STARTED+=("$watcher_runner")
RUNNERS+=("$watcher_runner")
sleep 1 # the one fixed wait: what must NOT happen in the first second
outputs_empty || fail "a tank showed after 1 s of a 3 s idle time"
poll 60 0.2 outputs_moving || fail "the outputs show no moving tank; log: $(cat "$SCRATCH/watcher.log")"
[ -n "${SWAY_SHOTS:-}" ] && for output in HEADLESS-1 HEADLESS-2; do as_user grim -o "$output" - >"$SWAY_SHOTS/$output.png"; done

as_user wtype a
poll 5 0.1 outputs_empty || fail "a key did not hide the tanks"
kill -0 "$watcher_runner" 2>/dev/null || fail "the watcher ended with its tanks; log: $(cat "$SCRATCH/watcher.log")"
poll 60 0.2 outputs_moving || fail "no tanks after the second idle time"

# The compositor going away ends the watcher with one line and exit 1.
kill "$(pgrep -P "$sway_runner")"
wait_until_ended "$watcher_runner" 20 || fail "the watcher outlived sway"
[ "$ENDED_CODE" = 1 ] || fail "sway gone: exit code $ENDED_CODE; log: $(cat "$SCRATCH/watcher.log")"
[ "$(wc -l <"$SCRATCH/watcher.log")" = 1 ] || fail "sway gone, it said: $(cat "$SCRATCH/watcher.log")"
echo "sway gone: $(cat "$SCRATCH/watcher.log")"
echo "idle watcher on sway: all checks passed"
