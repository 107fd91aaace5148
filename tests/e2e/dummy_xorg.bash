# An X server of the test's own with two monitors: Xorg with the dummy video
# driver on a free display of its own choice, 1920x1080 at 0,0 and 1280x1024
# at 1920,0. Source it after common.bash; start_dummy_xorg LAYOUT exports
# DISPLAY and leaves the server's pid in $XORG_PID. Needs root (Xorg with a
# config of its own). The layouts:
#   outputs  (the default) DUMMY0 and DUMMY1, each monitor an output of its
#            own, so that it can be moved and given other modes as a
#            display-settings tool does;
#   monitor  DUMMY0 and RIGHT, a monitor without an output, which
#            `xrandr --delmonitor RIGHT` takes away and add_right_monitor
#            puts back while the program runs;
#   wide     one output as wide as both, which the monitors LEFT (primary)
#            and RIGHT share: the server keeps the pointer on its outputs,
#            so a monitor beside the output's mode could not be clicked.

start_dummy_xorg() {
    local layout=${1:-outputs}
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
    case $layout in
    outputs)
        xrandr --fb 3200x1080 --output DUMMY0 --mode 1920x1080 --pos 0x0
        xrandr --addmode DUMMY1 1280x1024
        xrandr --output DUMMY1 --mode 1280x1024 --pos 1920x0
        ;;
    monitor)
        xrandr --fb 3200x1080 --output DUMMY0 --mode 1920x1080 --pos 0x0
        add_right_monitor
        ;;
    wide)
        # cvt's timings for 3200x1080 at 60 Hz
        xrandr --newmode 3200x1080 288.00 3200 3408 3744 4288 1080 1083 1093 1120 -hsync +vsync
        xrandr --addmode DUMMY0 3200x1080
        xrandr --output DUMMY0 --mode 3200x1080 --pos 0x0 --primary
        xrandr --setmonitor LEFT 1920/508x1080/286+0+0 DUMMY0
        xrandr --setmonitor RIGHT 1280/339x1024/271+1920+0 none
        ;;
    *) fail "start_dummy_xorg: no layout '$layout'" ;;
    esac
}

# The monitor layout's right monitor, beside DUMMY0.
add_right_monitor() { xrandr --setmonitor RIGHT 1280/339x1024/271+1920+0 none; }

# Prints the geometries (WxH+X+Y) of the mapped top-level windows called $1, sorted.
window_geometries() {
    local id
    for id in $(top_level_windows "$1"); do
        xwininfo -id "$id" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
            /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'
    done | sort
}
tank_geometries() { window_geometries VornaFishScr; }
tanks_are() { [ "$(tank_geometries | tr '\n' ' ')" = "$* " ]; }
