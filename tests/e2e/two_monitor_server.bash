# An X server with two monitors for the scripts that need them: Xorg with the
# dummy video driver on a free display of its own, 1920x1080 at 0,0 (LEFT,
# primary) and 1280x1024 at 1920,0 (RIGHT). The one output is given a mode as
# wide as both, which the two monitors share: the server keeps the pointer on
# its outputs, so a monitor beside the output's mode could not be clicked.
# Source it after common.bash; it exports DISPLAY and leaves the server's pid
# in $XORG_PID.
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
XORG_PID=$!
STARTED+=("$XORG_PID")
poll 90 0.1 test -s "$SCRATCH/display" ||
    fail "Xorg did not start: $(cat "$SCRATCH/xorg.out") $(tail -5 "$SCRATCH/xorg.log" 2>/dev/null)"
export DISPLAY=":$(head -n1 "$SCRATCH/display")"
poll 30 0.1 xdpyinfo >/dev/null 2>&1 || fail "Xorg on $DISPLAY does not answer"
# cvt's timings for 3200x1080 at 60 Hz
xrandr --newmode 3200x1080 288.00 3200 3408 3744 4288 1080 1083 1093 1120 -hsync +vsync
xrandr --addmode DUMMY0 3200x1080
xrandr --output DUMMY0 --mode 3200x1080 --pos 0x0 --primary
xrandr --setmonitor LEFT 1920/508x1080/286+0+0 DUMMY0
xrandr --setmonitor RIGHT 1280/339x1024/271+1920+0 none
