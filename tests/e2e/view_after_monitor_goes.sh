#!/usr/bin/env bash
# Two monitors on an X server of the test's own (dummy_xorg.bash), the
# aquarium dialog open over the right monitor's tank with the automatic
# camera sweep and colour cycle on. The left monitor, whose tank is the
# first one, is switched off: the dialog's Left/Right slider (read over
# AT-SPI, as a screen reader reads it) and the colour phase the dialog saves
# go on moving with the tank that is left, instead of standing where the
# first tank left them.
if [ -z "${VORNARIUM_PRIVATE_BUS:-}" ]; then
    VORNARIUM_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/dummy_xorg.bash"
WALK="$(dirname "$0")/probe/atspi_walk.py"
DIALOG="Aquarium Settings - Vornarium 1.0"

start_dummy_xorg
# The accessibility bus on the new server.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$SCRATCH/atspi.log" 2>&1 &
STARTED+=($!)
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
poll 30 0.2 bus_up || fail "the accessibility bus did not start: $(cat "$SCRATCH/atspi.log")"

LEFT=1920x1080+0+0
RIGHT=1280x1024+1920+0

# No fish, so that two software-drawn tanks keep a quick pace; the sweep and
# the colour cycle on.
mkdir -p -m 0700 "$STORAGE"
{
    echo "[Aquarium Settings]"
    echo "Show Terra=1"
    echo "BACKGROUND=0"
    echo "FRONT AUTOJIANBIAN=1"
    echo "CHECK LOCKFORE=0"
    echo "LOCKFORE ROT=0"
    echo "CHECK VIEWS=1"
    echo "[Fish Number]"
    for kind in $(seq 0 14); do echo "Fish$kind=0"; done
} >"$STORAGE/VornaSet.ini"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
poll 60 0.2 tanks_are "$RIGHT" "$LEFT" ||
    fail "tanks at $(tank_geometries | tr '\n' ' '); log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.2 moving "$LEFT" "$RIGHT" || fail "the tank at $STILL does not move"

# Prints the value of the dialog's Left/Right slider.
left_right() {
    /usr/bin/python3 "$WALK" "$DIALOG" 2>>"$SCRATCH/walk.log" |
        awk -F'|' '$2 == "slider" && $3 == "Left to Right" {print $5; found = 1} END {exit !found}'
}
# Prints "LOCKFORE ROT" as the dialog saved it last.
saved_phase() {
    awk -F= '/^\[/{in_section = ($0 == "[Aquarium Settings]")} in_section && $1 == "LOCKFORE ROT" {print $2}' \
        "$STORAGE/VornaSet.ini"
}
# Succeeds once the slider and the saved phase have both left the values
# $1 and $2.
both_moved() {
    local now phase
    now=$(left_right) || return 1
    phase=$(saved_phase)
    [ -n "$now" ] && [ "$now" != "$1" ] && [ -n "$phase" ] && [ "$phase" != "$2" ]
}

# The dialog over the right monitor's tank, which stays.
dialog=""
for _ in 1 2 3 4 5 6; do
    choose_menu_item 1 2400 300 >/dev/null 2>&1 || true
    dialog=$(wait_for_window "$DIALOG" 10) && break
done
[ -n "$dialog" ] || fail "no aquarium dialog"
read -r dx _ _ _ < <(window_geometry "$dialog")
((dx >= 1920)) || fail "the dialog opened at x $dx, not over the right monitor"
poll 30 0.5 left_right >/dev/null || fail "the slider is not in the AT-SPI tree: $(cat "$SCRATCH/walk.log")"
before=$(left_right)
poll 30 0.5 both_moved "$before" "$(saved_phase)" ||
    fail "with both tanks the slider stood at $before and the phase at $(saved_phase)"

# The left monitor goes, and with it the first tank.
xrandr --output DUMMY0 --off
one_tank_left() { [ "$(tank_geometries | cut -d+ -f1 | tr '\n' ' ')" = "1280x1024 " ]; }
poll 30 0.2 one_tank_left || fail "after DUMMY0 went: tanks at $(tank_geometries | tr '\n' ' ')"
kill -0 "$aquarium" 2>/dev/null || fail "the program ended with the monitor; log: $(cat "$SCRATCH/aquarium.log")"
first_window "$DIALOG" >/dev/null || fail "the dialog went with the monitor"
for round in 1 2 3; do
    slider=$(left_right) || fail "the slider left the AT-SPI tree"
    phase=$(saved_phase)
    poll 30 0.5 both_moved "$slider" "$phase" ||
        fail "round $round after the first tank went: the slider stands at $slider, the saved phase at $phase"
done
echo "slider $(left_right), phase $(saved_phase) after the first tank went"

press_until_closed Escape "$dialog" || fail "Escape left the dialog open"
kill -0 "$aquarium" 2>/dev/null || fail "the program ended with the dialog; log: $(cat "$SCRATCH/aquarium.log")"
