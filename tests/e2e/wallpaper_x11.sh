#!/usr/bin/env bash
# --wallpaper on an X server of its own under openbox, then again with the
# xcompmgr compositor running: the window is of the desktop type, sticky,
# below everything and out of task bar and pager, takes no keyboard focus,
# sits under an ordinary window and under another desktop window (a file
# manager's icons), runs once at a time, draws a moving tank where nothing covers it, writes no
# settings and leaves nothing behind when SIGTERM ends it. Its frame rate is
# the setting's unless --delay gives another. Without a temporary folder or
# a display it ends with code 1.
source "$(dirname "$0")/common.bash"

for tool in openbox xcompmgr xprop; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup-deps.sh --test installs it)"
done

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$SCRATCH/display" >"$SCRATCH/xvfb.log" 2>&1 &
STARTED+=($!)
poll 60 0.1 test -s "$SCRATCH/display" || fail "Xvfb did not start: $(cat "$SCRATCH/xvfb.log")"
export DISPLAY=":$(head -n1 "$SCRATCH/display")"
openbox >"$SCRATCH/openbox.log" 2>&1 &
STARTED+=($!)
poll 30 0.1 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

# The user's settings, with a rate of the wallpaper's own; nothing may change them.
mkdir -p -m 0700 "$STORAGE"
printf '[Aquarium Settings]\r\nFOGNONGDU=10\r\n[Wallpaper]\r\nFramesPerSecond=12\r\n' >"$STORAGE/VornaSet.ini"
cp "$STORAGE/VornaSet.ini" "$SCRATCH/settings.before"

# Prints the id of the mapped wallpaper window (in the window manager's
# frame); fails while there is none.
wallpaper_window() {
    local id
    for id in $(xdotool search --name '^Vornarium wallpaper$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id" && return 0
    done
    return 1
}
# The position of window $1 in the window manager's stacking list (0: bottom).
stacking_index() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk -v w="$(printf '0x%x' "$1")" '
        { for (i = 5; i <= NF; ++i) if ($i == w) { print i - 5; exit } }'
}
stacked_below() {
    local lower upper
    lower=$(stacking_index "$1") && upper=$(stacking_index "$2") && [ -n "$lower" ] && [ -n "$upper" ] &&
        ((lower < upper))
}
# Succeeds when the rectangle $1 (WxH+X+Y) of the screen is all black.
black() {
    import -window root -crop "$1" +repage "$SCRATCH/part.ppm" 2>/dev/null &&
        [ "$(convert "$SCRATCH/part.ppm" -format '%[fx:int(1000*maxima)]' info:)" = 0 ]
}
start_window() { # $1: a label, further arguments for vornarium-test-window
    local label=$1
    shift
    "$BUILD/vornarium-test-window" "$@" >"$SCRATCH/$label.id" &
    STARTED+=($!)
    poll 20 0.1 test -s "$SCRATCH/$label.id" || fail "the $label window did not map"
    WINDOW_PID=$!
}

run_with() { # $1: a label for the screenshot
    # A file manager's icons: a desktop window mapped before the wallpaper
    # starts (where the window manager puts it).
    start_window icons 200 200 desktop
    local icons_pid=$WINDOW_PID icons
    icons=$(cat "$SCRATCH/icons.id")
    xdotool windowmove --sync "$icons" 0 0 || true # out of the ordinary window's way
    "$PROGRAM" --wallpaper >>"$SCRATCH/aquarium.log" 2>&1 &
    local wallpaper=$!
    STARTED+=("$wallpaper")
    poll 90 0.2 wallpaper_window >/dev/null || fail "$1: no wallpaper window; log: $(cat "$SCRATCH/aquarium.log")"
    local id
    id=$(wallpaper_window)
    local properties
    properties=$(xprop -id "$id" _NET_WM_WINDOW_TYPE _NET_WM_DESKTOP _NET_WM_STATE WM_HINTS)
    for expected in _NET_WM_WINDOW_TYPE_DESKTOP "= 4294967295" _NET_WM_STATE_BELOW _NET_WM_STATE_SKIP_TASKBAR \
        _NET_WM_STATE_SKIP_PAGER "accepts input or input focus: False"; do
        grep -qF -- "$expected" <<<"$properties" || fail "$1: the wallpaper window lacks $expected: $properties"
    done
    xwininfo -id "$id" | grep -q 'Width: 1280' || fail "$1: the wallpaper does not cover the screen"
    # One wallpaper at a time: a second start ends at once, saying so.
    local code=0
    run_limited "$PROGRAM" --wallpaper 2>"$SCRATCH/second.err" || code=$?
    [ "$code" = 0 ] && grep -qx "vornarium: the wallpaper is already running" "$SCRATCH/second.err" ||
        fail "$1: a second wallpaper: exit code $code; $(cat "$SCRATCH/second.err")"
    [ "$(xdotool search --name '^Vornarium wallpaper$' | wc -l)" = 1 ] || fail "$1: a second wallpaper window"

    start_window ordinary 640 400
    local ordinary_pid=$WINDOW_PID ordinary
    ordinary=$(cat "$SCRATCH/ordinary.id")
    poll 10 0.1 stacked_below "$id" "$ordinary" ||
        fail "$1: the wallpaper is not below the ordinary window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    stacked_below "$id" "$icons" ||
        fail "$1: the wallpaper is not below the desktop icons: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    # The ordinary window's inside and the icons stay black over the tank,
    # which moves in the bottom right corner that nothing covers.
    local x y
    eval "$(xdotool getwindowgeometry --shell "$ordinary")"
    x=$X y=$Y
    poll 30 0.2 moving 300x140+980+580 || fail "$1: no moving tank beside the windows"
    poll 10 0.2 black "100x100+$((x + 270))+$((y + 150))" || fail "$1: the tank shows through the ordinary window"
    eval "$(xdotool getwindowgeometry --shell "$icons")"
    poll 10 0.2 black "150x150+$((X + 25))+$((Y + 25))" || fail "$1: the tank shows over the desktop icons"
    import -window root "$BUILD/wallpaper-$1.png" # for a look by hand

    # A click on the tank gives it no keyboard focus and shows no menu of its own.
    xdotool mousemove 1100 650 click 1 click 3
    sleep 0.3 # nothing to wait for: what must not happen
    xdotool key Escape # closes the window manager's menu, if it opened one
    [ "$(xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')" != "$(printf '0x%x' "$id")" ] ||
        fail "$1: the wallpaper took the keyboard focus"
    [ -z "$(xdotool search --pid "$wallpaper" 2>/dev/null | grep -vx "$id")" ] ||
        fail "$1: the click opened a window of the aquarium"
    kill -0 "$wallpaper" 2>/dev/null || fail "$1: the wallpaper ended on a click or on Escape"

    kill -TERM "$wallpaper"
    wait_until_ended "$wallpaper" || fail "$1: SIGTERM left the wallpaper running"
    kill "$ordinary_pid" "$icons_pid"
    wait "$ordinary_pid" "$icons_pid" 2>/dev/null || true
    cmp -s "$STORAGE/VornaSet.ini" "$SCRATCH/settings.before" || fail "$1: the settings file changed"
    [ -z "$(ls -A "$STORAGE" | grep -vx 'VornaSet.ini\|VornaWallpaper.lock')" ] || fail "$1: files left in storage: $(ls -A "$STORAGE")"
    [ -z "$(ls -A "$LOCKS" 2>/dev/null | grep '^saver-')" ] || fail "$1: a scratch folder was left behind"
}

run_with openbox
xcompmgr >"$SCRATCH/xcompmgr.log" 2>&1 &
STARTED+=($!)
poll 10 0.1 sh -c 'xprop -root | grep -q _NET_WM_CM_S0 || xdpyinfo -ext Composite >/dev/null'
run_with xcompmgr

# The frame rate is the setting's unless --delay gives another: frames
# counted by the preloaded swap counter over a few seconds. Only bounds
# that a busy machine cannot break: never faster than asked, and --delay's
# 20 frames a second well above the setting's 2.
swaps() { od -An -t u8 "$SCRATCH/swaps" 2>/dev/null | tr -d ' '; }
drawing() {
    local count
    count=$(swaps)
    ((${count:-0} >= 2))
}
frames_in() { # $1: seconds; further arguments: options
    local seconds=$1 wallpaper first
    shift
    rm -f "$SCRATCH/swaps"
    VORNARIUM_SWAP_COUNT_FILE="$SCRATCH/swaps" LD_PRELOAD="$BUILD/libvornarium-frame-clock.so" \
        "$PROGRAM" --wallpaper "$@" >>"$SCRATCH/aquarium.log" 2>&1 &
    wallpaper=$!
    STARTED+=("$wallpaper")
    poll 90 0.1 drawing || fail "the wallpaper ($*) draws nothing; log: $(cat "$SCRATCH/aquarium.log")"
    first=$(swaps)
    sleep "$seconds" # the time frames are counted over
    FRAMES=$(($(swaps) - first))
    kill -TERM "$wallpaper"
    wait_until_ended "$wallpaper" || fail "SIGTERM left the wallpaper running"
}
printf '[Wallpaper]\nFramesPerSecond=5\n' >"$STORAGE/VornaSet.ini"
frames_in 4
((FRAMES <= 5 * 4 + 2)) || fail "at FramesPerSecond=5: $FRAMES frames in 4 s"
printf '[Wallpaper]\nFramesPerSecond=2\n' >"$STORAGE/VornaSet.ini"
frames_in 4 --delay 50000
((FRAMES > 2 * 4 + 2)) || fail "--delay 50000 over FramesPerSecond=2: $FRAMES frames in 4 s"
frames_in 4 --delay 1000000
((FRAMES <= 4 + 2)) || fail "--delay 1000000: $FRAMES frames in 4 s"

# Where nothing can be shown it ends at once with code 1 and says why.
code=0
TMPDIR="$SCRATCH/missing" run_limited "$PROGRAM" --wallpaper 2>"$SCRATCH/err" || code=$?
[ "$code" = 1 ] && grep -qx "vornarium: ERROR: Error Find TempPath." "$SCRATCH/err" ||
    fail "without a temporary folder: exit code $code; $(cat "$SCRATCH/err")"
code=0
DISPLAY=:99999 run_limited "$PROGRAM" --wallpaper 2>"$SCRATCH/err" || code=$?
[ "$code" = 1 ] && grep -qx "vornarium: cannot open display :99999" "$SCRATCH/err" ||
    fail "without a display: exit code $code; $(cat "$SCRATCH/err")"
echo "wallpaper_x11: ok"
