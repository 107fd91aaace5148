#!/usr/bin/env bash
# The battery and the session, over a private system bus with
# python3-dbusmock's upower and logind templates: on battery the
# screen-saver mode (--root) draws at half its frame rate and returns to
# the full rate within a second of mains power coming back; the wallpaper
# (--wallpaper) likewise draws at half its rate on battery, stops below
# 20 % charge, gets its full rate back within a second on mains and rests
# while the session is locked; the windowed
# program keeps its full rate on battery; a locked or inactive session
# stops the windowed program's frames, unlocked they come back within a
# second. The bus watch itself (vornarium-bus-probe) reads the charge of
# UPower's display device: on battery below 20 % the wallpaper's share of
# the frame rate is 0, the screen saver's a half, the windowed program's
# whole; mains power brings every share back to 1.
# Frames are counted through $VORNARIUM_FRAME_COUNT_FILE; a delay of
# 100 ms keeps the full rate within reach of a busy machine. Prints the
# frames and CPU time per 10 s of --root and of --wallpaper on mains and on
# battery.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/rest.bash"
PYTHON=/usr/bin/python3 # Debian's, which has the dbusmock module
"$PYTHON" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing (scripts/setup-deps.sh --test)"
command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (scripts/setup-deps.sh --test)"

# The private system bus and the two fake daemons on it.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$SCRATCH/system_bus" --print-address=3 \
    3>"$SCRATCH/bus.address" >"$SCRATCH/bus.log" 2>&1 &
STARTED+=($!)
poll 20 0.1 test -s "$SCRATCH/bus.address" || fail "the private bus did not start: $(cat "$SCRATCH/bus.log")"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$SCRATCH/system_bus"
"$PYTHON" -m dbusmock --system --template upower -p '{"OnBattery": false}' >"$SCRATCH/upower.log" 2>&1 &
STARTED+=($!)
"$PYTHON" -m dbusmock --system --template logind >"$SCRATCH/logind.log" 2>&1 &
STARTED+=($!)
bus_call() { gdbus call --address "$DBUS_SYSTEM_BUS_ADDRESS" "$@" >/dev/null; }
has_owner() {
    gdbus call --address "$DBUS_SYSTEM_BUS_ADDRESS" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}
poll 30 0.1 has_owner org.freedesktop.UPower || fail "the fake UPower did not start: $(cat "$SCRATCH/upower.log")"
poll 30 0.1 has_owner org.freedesktop.login1 || fail "the fake logind did not start: $(cat "$SCRATCH/logind.log")"
on_battery() {
    bus_call --dest org.freedesktop.UPower --object-path /org/freedesktop/UPower \
        --method org.freedesktop.DBus.Properties.Set org.freedesktop.UPower OnBattery "<$1>"
}
SESSION=/org/freedesktop/login1/session/c1
bus_call --dest org.freedesktop.login1 --object-path /org/freedesktop/login1 \
    --method org.freedesktop.DBus.Mock.AddSession c1 seat0 "uint32 $(id -u)" "$(id -un)" true
export XDG_SESSION_ID=c1

# The shares as the watch reads them: windowed, screen saver, wallpaper.
"$BUILD/vornarium-bus-probe" >"$SCRATCH/probe.out" 2>&1 &
probe=$!
STARTED+=("$probe")
shares_are() { tail -n1 "$SCRATCH/probe.out" | grep -q "shares $1\$"; }
display_device() { # percentage, present
    bus_call --dest org.freedesktop.UPower --object-path /org/freedesktop/UPower \
        --method org.freedesktop.DBus.Mock.SetupDisplayDevice "uint32 2" "uint32 2" "$1" 10.0 60.0 5.0 \
        "int64 3600" "int64 0" "$2" battery-low "uint32 1"
}
poll 10 0.1 shares_are "1 1 1" || fail "on mains the shares are not all whole: $(cat "$SCRATCH/probe.out")"
display_device 15.0 true
on_battery true
poll 2 0.05 shares_are "1 0.5 0" || fail "at 15 % on battery: $(tail -n1 "$SCRATCH/probe.out")"
display_device 50.0 true
poll 2 0.05 shares_are "1 0.5 0.5" || fail "at 50 % on battery: $(tail -n1 "$SCRATCH/probe.out")"
display_device 5.0 false # no battery present: its charge means nothing
poll 2 0.05 shares_are "1 0.5 0.5" || fail "with no battery present: $(tail -n1 "$SCRATCH/probe.out")"
display_device 15.0 true
on_battery false
poll 2 0.05 shares_are "1 1 1" || fail "back on mains: $(tail -n1 "$SCRATCH/probe.out")"
kill "$probe"

# --root: the full rate, half of it on battery, the full rate again.
VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" --root --delay 100000 >>"$SCRATCH/aquarium.log" 2>&1 &
saver=$!
STARTED+=("$saver")
poll 60 1 draws_within 1000 || fail "--root draws no frames: $(cat "$SCRATCH/aquarium.log")"
read -r mains_frames mains_cpu < <(measure "$saver" 10)
on_battery true
sleep 0.5
read -r battery_frames battery_cpu < <(measure "$saver" 10)
echo "--root at 10 frames a second: per 10 s on mains $mains_frames frames, $mains_cpu s CPU;" \
    "on battery $battery_frames frames, $battery_cpu s CPU"
((mains_frames >= 60)) || fail "--root drew only $mains_frames frames in 10 s on mains"
((battery_frames * 10 <= mains_frames * 6 && battery_frames * 10 >= mains_frames * 3)) ||
    fail "on battery --root drew $battery_frames frames against $mains_frames on mains (half expected)"
on_battery false
sleep 1 # the full rate is back within a second
read -r back_frames _ < <(measure "$saver" 3)
((back_frames * 10 >= mains_frames * 3 * 8 / 10)) ||
    fail "back on mains --root drew $back_frames frames in 3 s against $mains_frames in 10 s"
kill "$saver"
wait "$saver" 2>/dev/null || true

# --wallpaper: the full rate, half of it on battery, none below 20 %, the
# full rate again on mains.
display_device 50.0 true
rm -f "$FRAMES"
VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" --wallpaper --delay 100000 >>"$SCRATCH/aquarium.log" 2>&1 &
wallpaper=$!
STARTED+=("$wallpaper")
poll 60 1 draws_within 1000 || fail "--wallpaper draws no frames: $(cat "$SCRATCH/aquarium.log")"
read -r wp_mains_frames wp_mains_cpu < <(measure "$wallpaper" 10)
on_battery true
sleep 0.5
read -r wp_battery_frames wp_battery_cpu < <(measure "$wallpaper" 10)
((wp_mains_frames >= 60)) || fail "--wallpaper drew only $wp_mains_frames frames in 10 s on mains"
((wp_battery_frames * 10 <= wp_mains_frames * 6 && wp_battery_frames * 10 >= wp_mains_frames * 3)) ||
    fail "on battery --wallpaper drew $wp_battery_frames frames against $wp_mains_frames on mains (half expected)"
display_device 15.0 true
rests_within 2 || fail "on battery at 15 % --wallpaper still draws"
read -r wp_low_frames wp_low_cpu < <(measure "$wallpaper" 10)
((wp_low_frames == 0)) || fail "on battery at 15 % --wallpaper drew $wp_low_frames frames in 10 s"
on_battery false
sleep 1 # the full rate is back within a second
read -r wp_back_frames _ < <(measure "$wallpaper" 3)
((wp_back_frames * 10 >= wp_mains_frames * 3 * 8 / 10)) ||
    fail "back on mains --wallpaper drew $wp_back_frames frames in 3 s against $wp_mains_frames in 10 s"
# A locked session hides the wallpaper too.
bus_call --dest org.freedesktop.login1 --object-path "$SESSION" \
    --method org.freedesktop.login1.Session.SetLockedHint true
rests_within 2 || fail "with the session locked --wallpaper still draws"
bus_call --dest org.freedesktop.login1 --object-path "$SESSION" \
    --method org.freedesktop.login1.Session.SetLockedHint false
draws_within 1000 || fail "unlocked, --wallpaper drew no frame within 1 s"
echo "--wallpaper (one monitor) at 10 frames a second: per 10 s on mains $wp_mains_frames frames, $wp_mains_cpu s CPU;" \
    "on battery $wp_battery_frames frames, $wp_battery_cpu s CPU; on battery below 20 % $wp_low_frames frames, $wp_low_cpu s CPU"
kill "$wallpaper"
wait "$wallpaper" 2>/dev/null || true

# The windowed program on battery keeps its full rate; a locked or inactive
# session stops it.
on_battery true
rm -f "$FRAMES"
VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" --delay 100000 >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
poll 60 1 draws_within 1000 || fail "the aquarium draws no frames: $(cat "$SCRATCH/aquarium.log")"
read -r windowed_frames _ < <(measure "$aquarium" 5)
((windowed_frames * 10 >= mains_frames * 5 * 8 / 10)) ||
    fail "on battery the windowed program drew $windowed_frames frames in 5 s (its full rate expected)"
for change in "SetLockedHint true:SetLockedHint false" "Active <false>:Active <true>"; do
    hide=${change%%:*} show=${change#*:}
    session_call() {
        if [ "${1%% *}" = SetLockedHint ]; then
            bus_call --dest org.freedesktop.login1 --object-path "$SESSION" \
                --method org.freedesktop.login1.Session.SetLockedHint "${1#* }"
        else
            bus_call --dest org.freedesktop.login1 --object-path "$SESSION" \
                --method org.freedesktop.DBus.Properties.Set org.freedesktop.login1.Session Active "${1#* }"
        fi
    }
    session_call "$hide"
    rests_within 2 || fail "after $hide the aquarium still draws"
    session_call "$show"
    draws_within 1000 || fail "after $show no frame within 1 s"
done
echo PASS
