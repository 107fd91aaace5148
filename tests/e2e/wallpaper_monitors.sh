#!/usr/bin/env bash
# --wallpaper on two monitors of an X server of its own (Xorg with the dummy
# video driver, 1920x1080 at 0,0 and 1280x1024 at 1920,0, no window
# manager): a desktop window with a moving tank on each; the right monitor
# taken away closes its window and nothing else, put back it gets one again.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/dummy_xorg.bash"
start_dummy_xorg monitor

LEFT=1920x1080+0+0
RIGHT=1280x1024+1920+0

wallpaper_geometries() { window_geometries "Vornarium wallpaper"; }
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
kill -TERM "$XORG_PID"
wait "$XORG_PID" 2>/dev/null || true
echo "wallpaper_monitors: ok"
