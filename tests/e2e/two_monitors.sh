#!/usr/bin/env bash
# Two monitors on one X server of its own (Xorg with the dummy video driver,
# 1920x1080 at 0,0 and 1280x1024 at 1920,0): a live tank on each; the right
# monitor taken away while the program runs closes its tank and nothing
# else; put back, it gets a tank again; Escape ends with exit code 0. Then
# --root on the same server draws a tank into each monitor's rectangle.
source "$(dirname "$0")/common.bash"

# The server: a free display number of its own choice, written to fd 3.
cat >"$SCRATCH/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3200 1080
    EndSubSection
EndSection
CONF
Xorg -displayfd 3 -config "$SCRATCH/xorg.conf" -noreset -nolisten tcp -logfile "$SCRATCH/xorg.log" \
    3>"$SCRATCH/display" >"$SCRATCH/xorg.out" 2>&1 &
server=$!
STARTED+=("$server")
poll 90 0.1 test -s "$SCRATCH/display" ||
    fail "Xorg did not start: $(cat "$SCRATCH/xorg.out") $(tail -5 "$SCRATCH/xorg.log" 2>/dev/null)"
export DISPLAY=":$(head -n1 "$SCRATCH/display")"
poll 30 0.1 xdpyinfo >/dev/null 2>&1 || fail "Xorg on $DISPLAY does not answer"
xrandr --fb 3200x1080 --output DUMMY0 --mode 1920x1080 --pos 0x0
add_right_monitor() { xrandr --setmonitor RIGHT 1280/339x1024/271+1920+0 none; }
add_right_monitor

LEFT=1920x1080+0+0
RIGHT=1280x1024+1920+0

# Prints the geometries (WxH+X+Y) of the mapped tanks, sorted.
tank_geometries() {
    local id
    for id in $(top_level_windows VornaFishScr); do
        xwininfo -id "$id" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
            /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'
    done | sort
}
tanks_are() { [ "$(tank_geometries | tr '\n' ' ')" = "$* " ]; }

# Succeeds when every rectangle given (WxH+X+Y) shows a picture, not one
# flat colour, that changes within half a second; otherwise names the first
# one that does not in $STILL. Screenshots as PPM: PNG is slow to write.
moving() {
    import -window root "$SCRATCH/a.ppm" 2>/dev/null || return 1
    sleep 0.5
    import -window root "$SCRATCH/b.ppm" 2>/dev/null || return 1
    local rect spread differing
    for rect in "$@"; do
        STILL=$rect
        convert "$SCRATCH/a.ppm" -crop "$rect" +repage -scale 25% "$SCRATCH/ra.ppm"
        convert "$SCRATCH/b.ppm" -crop "$rect" +repage -scale 25% "$SCRATCH/rb.ppm"
        spread=$(convert "$SCRATCH/ra.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
        # compare prints the count of differing pixels, possibly as 1.2e+04
        differing=$(compare -metric AE "$SCRATCH/ra.ppm" "$SCRATCH/rb.ppm" null: 2>&1 >/dev/null || true)
        ((spread > 20)) && awk -v n="${differing%% *}" 'BEGIN { exit !(n + 0 > 100) }' || return 1
    done
}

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

kill -TERM "$server"
wait "$server" 2>/dev/null || true
