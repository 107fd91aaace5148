#!/usr/bin/env bash
# --wallpaper on Wayland and the battery: under sway 1.7 headless (one
# output) with python3-dbusmock's upower template on a private system bus,
# the wallpaper draws at half its frame rate on battery, not at all below
# 20 % charge, and at its full rate again within a second on mains power.
# Frames are counted through $VORNARIUM_FRAME_COUNT_FILE; a delay of
# 100 ms keeps the full rate within reach of a busy machine. sway refuses
# to run as root: run as root (as CI does), the script runs sway, the bus
# and their clients as an ordinary user of its own. Prints the frames and
# CPU time per 10 s on mains, on battery and on battery below 20 %.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/rest.bash"
source "$(dirname "$0")/sway_user.bash"
PYTHON=/usr/bin/python3 # Debian's, which has the dbusmock module

for tool in sway dbus-daemon gdbus setpriv; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup-deps.sh --test installs it)"
done
"$PYTHON" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing (scripts/setup-deps.sh --test)"

make_sway_user
BUS="unix:path=$HOME_DIR/system_bus"
USER_ENV+=(DBUS_SYSTEM_BUS_ADDRESS="$BUS")

# The private system bus and the fake power daemon, as the same user.
start_as_user "$SCRATCH/bus.log" dbus-daemon --session --nofork --nopidfile --address="$BUS" --print-address=3 \
    3>"$SCRATCH/bus.address"
poll 20 0.1 test -s "$SCRATCH/bus.address" || fail "the private bus did not start: $(cat "$SCRATCH/bus.log")"
start_as_user "$SCRATCH/upower.log" "$PYTHON" -m dbusmock --system --template upower -p '{"OnBattery": false}'
bus_call() { as_user gdbus call --system "$@" >/dev/null 2>&1; }
has_upower() {
    as_user gdbus call --system --dest org.freedesktop.DBus \
        --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner org.freedesktop.UPower \
        2>/dev/null | grep -q true
}
poll 30 0.1 has_upower || fail "the fake UPower did not start: $(cat "$SCRATCH/upower.log")"
on_battery() {
    bus_call --dest org.freedesktop.UPower --object-path /org/freedesktop/UPower \
        --method org.freedesktop.DBus.Properties.Set org.freedesktop.UPower OnBattery "<$1>"
}
display_device() { # percentage
    bus_call --dest org.freedesktop.UPower --object-path /org/freedesktop/UPower \
        --method org.freedesktop.DBus.Mock.SetupDisplayDevice "uint32 2" "uint32 2" "$1" 10.0 60.0 5.0 \
        "int64 3600" "int64 0" true battery-low "uint32 1"
}
display_device 50.0 || fail "the fake UPower has no display device"

start_sway 1 <<<'output HEADLESS-1 resolution 640x480 position 0 0'
USER_ENV+=(LANG=C.UTF-8)

FRAMES="$HOME_DIR/frames"

start_as_user "$SCRATCH/aquarium.log" VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" --wallpaper --delay 100000
wallpaper=$USER_PID
poll 90 0.2 some_frames || fail "the wallpaper draws no frames: $(cat "$SCRATCH/aquarium.log")"
sleep 1 # under way
read -r mains_frames mains_cpu < <(measure "$wallpaper" 10)
on_battery true || fail "the fake UPower took no OnBattery"
sleep 0.5
read -r battery_frames battery_cpu < <(measure "$wallpaper" 10)
display_device 15.0
rests_within 2 || fail "on battery at 15 % the wallpaper still draws"
read -r low_frames low_cpu < <(measure "$wallpaper" 10)
echo "wallpaper on sway at 10 frames a second: per 10 s on mains $mains_frames frames, $mains_cpu s CPU;" \
    "on battery $battery_frames frames, $battery_cpu s CPU; below 20 % $low_frames frames, $low_cpu s CPU"
((mains_frames >= 60)) || fail "the wallpaper drew only $mains_frames frames in 10 s on mains"
((battery_frames * 10 <= mains_frames * 6 && battery_frames * 10 >= mains_frames * 3)) ||
    fail "on battery the wallpaper drew $battery_frames frames against $mains_frames on mains (half expected)"
((low_frames == 0)) || fail "on battery at 15 % the wallpaper drew $low_frames frames in 10 s"
awk -v c="$low_cpu" 'BEGIN { exit !(c < 0.2) }' || fail "stopped on battery, it used $low_cpu s of CPU in 10 s"
on_battery false
sleep 1 # the full rate is back within a second
read -r back_frames _ < <(measure "$wallpaper" 3)
((back_frames * 10 >= mains_frames * 3 * 8 / 10)) ||
    fail "back on mains the wallpaper drew $back_frames frames in 3 s against $mains_frames in 10 s"
echo PASS
