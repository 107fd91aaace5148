#!/usr/bin/env bash
# Rest per monitor: on an X server of its own with two monitors (Xorg with
# the dummy video driver, 1920x1080 at 0,0 and 1280x1024 at 1920,0) and no
# window manager, --root draws a tank into each monitor's rectangle and
# the windowed program and the wallpaper (--wallpaper) show a tank on each;
# a window over the whole right monitor stops that tank and not the left one
# (the frame counter, which counts one frame per tank drawn, grows half as
# fast), and a window over half of it stops nothing.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/rest.bash"
source "$(dirname "$0")/dummy_xorg.bash"
start_dummy_xorg monitor

# The cover window $1, and a second for the program's next turn to see it.
cover_and_settle() {
    map_cover "$1"
    sleep 1
}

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
    cover_and_settle 1280x1024+1920+0
    one=$(counted_over 3)
    kill "$cover"
    cover_and_settle 640x1024+1920+0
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
