#!/usr/bin/env bash
# Rest per monitor: on an X server of its own with two monitors (Xorg with
# the dummy video driver, 1920x1080 at 0,0 and 1280x1024 at 1920,0) and no
# window manager, --root draws a tank into each monitor's rectangle and
# the windowed program and the wallpaper (--wallpaper) show a tank on each;
# a window over the whole right monitor stops that tank and not the left one
# (the frame counter, which counts one frame per tank drawn, grows half as
# fast), and a window over half of it stops nothing.
source "$(dirname "$0")/common.bash"
COVER="$BUILD/vornarium-cover-window"
source "$(dirname "$0")/dummy_xorg.bash"
start_dummy_xorg monitor

FRAMES="$SCRATCH/frames"
frames() {
    local count=0
    [ -s "$FRAMES" ] && count=$(tr -d ' \n' <"$FRAMES")
    echo "${count:-0}"
}
# Tank frames counted over the next $1 seconds.
counted_over() {
    local before
    before=$(frames)
    sleep "$1"
    echo $(($(frames) - before))
}
map_cover() {
    rm -f "$SCRATCH/cover.out"
    "$COVER" "$1" >"$SCRATCH/cover.out" 2>&1 &
    cover=$!
    STARTED+=("$cover")
    poll 10 0.05 test -s "$SCRATCH/cover.out" || fail "the cover window $1 did not map"
    sleep 1 # the program's next turn has seen it
}

some_frames() { (($(frames) > 0)); }
# One run: $1 names the mode, the rest are the program's arguments. Ten
# frames a second in each tank: well within reach of a busy machine.
run_case() {
    local name=$1 aquarium both one half
    shift
    rm -f "$FRAMES"
    VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" "$@" --delay 100000 >>"$SCRATCH/aquarium.log" 2>&1 &
    aquarium=$!
    STARTED+=("$aquarium")
    poll 60 0.5 some_frames || fail "$name draws no frames: $(cat "$SCRATCH/aquarium.log")"
    sleep 2 # both tanks under way
    both=$(counted_over 3)
    map_cover 1280x1024+1920+0
    one=$(counted_over 3)
    kill "$cover"
    map_cover 640x1024+1920+0
    half=$(counted_over 3)
    kill "$cover" "$aquarium"
    wait "$aquarium" 2>/dev/null || true
    echo "$name: tank frames in 3 s: both monitors seen $both, the right one covered $one, half of it covered $half"
    ((both >= 40)) || fail "$name: two tanks drew only $both frames in 3 s"
    ((one * 10 >= both * 3 && one * 10 <= both * 6)) ||
        fail "$name: with the right monitor covered $one tank frames against $both (the left tank alone expected)"
    ((half * 10 >= both * 8)) || fail "$name: with half the right monitor covered $half tank frames against $both"
}
run_case --root --root
run_case "the windowed program"
run_case --wallpaper --wallpaper
echo PASS
