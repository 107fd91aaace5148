#!/usr/bin/env bash
# Monitors that change while the program runs, on an X server of the test's
# own with two monitors (tests/e2e/dummy_xorg.bash):
# 1. the first monitor's mode set smaller and the second moved up to it, then
#    both put back, twenty times, as a display-settings tool does it: after
#    each step every tank covers its monitor;
# 2. the second monitor made portrait (700x1080): its tank shows the picture
#    to its top and bottom rows, no flat band;
# 3. --root after the first monitor's mode is set to 1280x720: the tank is
#    laid out again in the new rectangle, the same picture a window of that
#    size shows, not a crop of the old one; the second monitor switched off
#    and on again loses its tank and gets one again.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/dummy_xorg.bash"
start_dummy_xorg outputs

LEFT=1920x1080+0+0
RIGHT=1280x1024+1920+0
SMALL_LEFT=1280x720+0+0
MOVED_RIGHT=1280x1024+1280+0
shot() { [ -n "${MONITOR_SHOTS:-}" ] && import -window root "$MONITOR_SHOTS/$1.png" || true; }

"$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
poll 60 0.2 tanks_are "$RIGHT" "$LEFT" ||
    fail "tanks at $(tank_geometries | tr '\n' ' '); log: $(cat "$SCRATCH/aquarium.log")"

# 1. Mode change and move, there and back.
for round in $(seq 20); do
    xrandr --output DUMMY0 --mode 1280x720 --output DUMMY1 --pos 1280x0
    poll 20 0.1 tanks_are "$MOVED_RIGHT" "$SMALL_LEFT" ||
        fail "round $round, smaller: tanks at $(tank_geometries | tr '\n' ' ')"
    xrandr --output DUMMY0 --mode 1920x1080 --output DUMMY1 --pos 1920x0
    poll 20 0.1 tanks_are "$RIGHT" "$LEFT" ||
        fail "round $round, back: tanks at $(tank_geometries | tr '\n' ' ')"
done
poll 60 0.2 moving "$LEFT" "$RIGHT" || fail "after the changes the tank at $STILL does not move"
shot after-changes

# 2. A portrait monitor.
PORTRAIT=700x1080+1920+0
xrandr --newmode 700x1080 50 700 720 740 760 1080 1083 1086 1100
xrandr --addmode DUMMY1 700x1080
xrandr --output DUMMY1 --mode 700x1080
poll 20 0.1 tanks_are "$LEFT" "$PORTRAIT" || fail "portrait: tanks at $(tank_geometries | tr '\n' ' ')"
poll 60 0.2 moving "$PORTRAIT" || fail "the portrait tank does not move"
import -window root -crop "$PORTRAIT" +repage "$SCRATCH/portrait.png"
[ -n "${MONITOR_SHOTS:-}" ] && cp "$SCRATCH/portrait.png" "$MONITOR_SHOTS/portrait-monitor.png"
for row in 0 10 25 49 1050 1065 1079; do
    colours=$(convert "$SCRATCH/portrait.png" -crop "700x1+0+$row" +repage -unique-colors -format '%w' info:)
    ((colours > 1)) || fail "row $row of the portrait tank is one colour"
done
press_until_closed Escape "$(first_window VornaFishScr)" || fail "Escape left the tank open"
wait_until_ended "$aquarium" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
xrandr --output DUMMY1 --mode 1280x1024

# 3. --root and a mode change. A still picture (fixed camera, no fish, no
# bubbles, no colour cycle) from the same seed, so that the tank laid out
# in 1280x720 can be held against a copy drawn into a window of that size.
mkdir -m 0700 -p "$STORAGE"
sed -e 's/^CHECK VIEWS=.*/CHECK VIEWS=0/' -e 's/^VIEWSLEFTRIGHT=.*/VIEWSLEFTRIGHT=3500/' \
    -e 's/^VIEWSNEARFAR=.*/VIEWSNEARFAR=500/' -e 's/^FRONT AUTOJIANBIAN=.*/FRONT AUTOJIANBIAN=0/' \
    -e 's/^QIPAONUM=.*/QIPAONUM=1000/' -e 's/^\(Fish[0-9]*\)=.*/\1=0/' \
    "$(dirname "$0")/../data/dump-settings.ini" >"$STORAGE/VornaSet.ini"
"$PROGRAM" --root --seed 9 >>"$SCRATCH/root.log" 2>&1 &
saver=$!
STARTED+=("$saver")
# Shows a picture, not one flat colour.
shows_picture() {
    import -window root -crop "$1" +repage "$SCRATCH/shot.ppm" 2>/dev/null || return 1
    local spread
    spread=$(convert "$SCRATCH/shot.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
    ((spread > 50))
}
poll 60 0.2 shows_picture "$LEFT" || fail "--root: no picture; log: $(cat "$SCRATCH/root.log")"
poll 60 0.2 shows_picture "$RIGHT" || fail "--root: no picture on the right; log: $(cat "$SCRATCH/root.log")"
xrandr --output DUMMY0 --mode 1280x720
# Prints how many of the pixels of $1 and $2 differ by more than a little.
differing() {
    local n
    n=$(compare -fuzz 6% -metric AE "$1" "$2" null: 2>&1 >/dev/null || true)
    awk -v n="${n%% *}" 'BEGIN { printf "%d\n", n + 0 }'
}
"$BUILD/vornarium-test-window" 1280 720 >"$SCRATCH/window.id" &
# The reference first, in a window that then goes, then the root's tank.
window_owner=$!
STARTED+=("$window_owner")
poll 30 0.1 test -s "$SCRATCH/window.id" || fail "the test window did not appear"
"$PROGRAM" --window-id "$(cat "$SCRATCH/window.id")" --seed 9 >>"$SCRATCH/root.log" 2>&1 &
reference=$!
STARTED+=("$reference")
poll 60 0.2 shows_picture "$SMALL_LEFT" || fail "no picture in the reference window"
sleep 0.5 # one more frame: the first is drawn before the window shows it
import -window root -crop "$SMALL_LEFT" +repage "$SCRATCH/reference.ppm"
kill -TERM "$reference"
wait_until_ended "$reference" || fail "the reference copy did not end"
kill "$window_owner"
relaid() {
    import -window root -crop "$SMALL_LEFT" +repage "$SCRATCH/root.ppm" 2>/dev/null || return 1
    DIFFERING=$(differing "$SCRATCH/root.ppm" "$SCRATCH/reference.ppm")
    ((DIFFERING < 1280 * 720 / 20))
}
poll 10 0.2 relaid || fail "--root after the mode change: $DIFFERING of $((1280 * 720)) pixels differ from a 1280x720 tank"
shot root-after-mode-change
# The second monitor switched off (the screen shrinks to the first): its
# tank goes and the first one fills the screen; switched on again, it gets
# a tank again.
xrandr --output DUMMY1 --off
poll 10 0.2 relaid || fail "--root with one monitor left: $DIFFERING of $((1280 * 720)) pixels differ"
xrandr --output DUMMY1 --mode 1280x1024 --pos 1280x0
poll 10 0.2 shows_picture 1280x1024+1280+0 || fail "--root: no tank on the monitor switched on again"
poll 10 0.2 relaid || fail "--root with the monitor back: $DIFFERING of $((1280 * 720)) pixels differ"
shot root-monitor-back
kill -TERM "$saver"
wait_until_ended "$saver" || fail "--root did not end on SIGTERM"
