#!/usr/bin/env bash
# --wallpaper on two monitors of an X server of its own (Xorg with the dummy
# video driver, 1920x1080 at 0,0 and 1280x1024 at 1920,0, no window
# manager): a desktop window with a moving tank on each; the right monitor
# taken away closes its window and nothing else, put back it gets one again.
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

# Prints the geometries (WxH+X+Y) of the mapped wallpaper windows, sorted.
wallpaper_geometries() {
    local id
    for id in $(top_level_windows "Vornarium wallpaper"); do
        xwininfo -id "$id" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
            /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'
    done | sort
}
wallpapers_are() { [ "$(wallpaper_geometries | tr '\n' ' ')" = "$* " ]; }

"$PROGRAM" --wallpaper >>"$SCRATCH/aquarium.log" 2>&1 &
wallpaper=$!
STARTED+=("$wallpaper")
poll 90 0.2 wallpapers_are "$RIGHT" "$LEFT" ||
    fail "windows at $(wallpaper_geometries | tr '\n' ' '); log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.2 moving "$LEFT" "$RIGHT" || fail "the tank at $STILL does not move"

xrandr --delmonitor RIGHT
poll 20 0.2 wallpapers_are "$LEFT" || fail "after delmonitor: windows at $(wallpaper_geometries | tr '\n' ' ')"
kill -0 "$wallpaper" 2>/dev/null || fail "the wallpaper ended with the monitor; log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.2 moving "$LEFT" || fail "the left tank stopped with the right monitor gone"

add_right_monitor
poll 20 0.2 wallpapers_are "$RIGHT" "$LEFT" || fail "after setmonitor: windows at $(wallpaper_geometries | tr '\n' ' ')"
poll 60 0.2 moving "$RIGHT" "$LEFT" || fail "the tank at $STILL does not move after setmonitor"
import -window root -crop 3200x1080+0+0 "$BUILD/wallpaper-monitors.png" # for a look by hand

kill -TERM "$wallpaper"
wait_until_ended "$wallpaper" || fail "SIGTERM left the wallpaper running"
[ ! -e "$STORAGE/VornaSet.ini" ] || fail "the wallpaper wrote a settings file"
kill -TERM "$server"
wait "$server" 2>/dev/null || true
echo "wallpaper_monitors: ok"
