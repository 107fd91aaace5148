# An X server of the test's own with two monitors: Xorg with the dummy video
# driver and two of its outputs switched on, DUMMY0 1920x1080 at 0,0 and
# DUMMY1 1280x1024 at 1920,0 (an output of its own, so that it can be moved
# and given other modes as a display-settings tool does). Source it after
# common.bash; start_dummy_xorg exports DISPLAY. Needs root (Xorg with a
# config of its own).

start_dummy_xorg() {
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
    # A free display number of the server's own choice, written to fd 3.
    Xorg -displayfd 3 -config "$SCRATCH/xorg.conf" -noreset -nolisten tcp -logfile "$SCRATCH/xorg.log" \
        3>"$SCRATCH/display" >"$SCRATCH/xorg.out" 2>&1 &
    XORG_PID=$!
    STARTED+=("$XORG_PID")
    poll 90 0.1 test -s "$SCRATCH/display" ||
        fail "Xorg did not start: $(cat "$SCRATCH/xorg.out") $(tail -5 "$SCRATCH/xorg.log" 2>/dev/null)"
    export DISPLAY=":$(head -n1 "$SCRATCH/display")"
    poll 30 0.1 xdpyinfo >/dev/null 2>&1 || fail "Xorg on $DISPLAY does not answer"
    xrandr --fb 3200x1080 --output DUMMY0 --mode 1920x1080 --pos 0x0
    xrandr --addmode DUMMY1 1280x1024
    xrandr --output DUMMY1 --mode 1280x1024 --pos 1920x0
}

# Prints the geometries (WxH+X+Y) of the mapped tanks, sorted.
tank_geometries() {
    local id
    for id in $(top_level_windows VornaFishScr); do
        xwininfo -id "$id" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
            /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'
    done | sort
}
tanks_are() { [ "$(tank_geometries | tr '\n' ' ')" = "$* " ]; }
