#!/usr/bin/env bash
# A tank nobody can see rests: on an X server of its own with openbox, and
# once more with xcompmgr compositing, a full-screen window mapped over the
# aquarium stops its frames within 2 s and brings the program under 2 % of
# a core (its CPU time over 10 s, from /proc); unmapping the window brings
# the frames back within 1 s; a window over half the tank keeps it
# drawing, and so does a full-screen window the compositor shows
# see-through. The same for the screen-saver mode in the root window (--root),
# under every window, and for the wallpaper (--wallpaper), a desktop window
# at the bottom that the windows above it cover. Frames are counted through
# $VORNARIUM_FRAME_COUNT_FILE. Prints the CPU time per 10 s visible, half
# covered and fully covered.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/rest.bash"
for tool in openbox xcompmgr Xvfb; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps.sh --test installs it)"
done

# One run: $1 names it, $2 is "composited" to run xcompmgr too, the rest
# are the program's arguments.
run_case() {
    local name=$1 compose=$2 started_before=${#STARTED[@]}
    shift 2
    rm -f "$SCRATCH/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$SCRATCH/display" >"$SCRATCH/xvfb.log" 2>&1 &
    STARTED+=($!)
    local server=$!
    poll 30 0.1 test -s "$SCRATCH/display" || fail "Xvfb did not start: $(cat "$SCRATCH/xvfb.log")"
    export DISPLAY=":$(head -n1 "$SCRATCH/display")"
    openbox >"$SCRATCH/openbox.log" 2>&1 &
    STARTED+=($!)
    local wm=$!
    local compositor=
    if [ "$compose" = composited ]; then
        xcompmgr >"$SCRATCH/xcompmgr.log" 2>&1 &
        compositor=$!
        STARTED+=("$compositor")
    fi
    poll 20 0.1 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "$name: openbox did not start"
    rm -f "$FRAMES"
    VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" "$@" >>"$SCRATCH/aquarium.log" 2>&1 &
    local aquarium=$!
    STARTED+=("$aquarium")
    poll 60 1 draws_within 500 || fail "$name: the aquarium draws no frames: $(cat "$SCRATCH/aquarium.log")"

    local visible half covered
    visible=$(cpu_over "$aquarium" 10)

    map_cover half
    draws_within 1000 || fail "$name: half covered, the tank stopped drawing"
    half=$(cpu_over "$aquarium" 10)
    draws_within 1000 || fail "$name: half covered, the tank stopped drawing"
    unmap_cover

    map_cover full
    rests_within 2 || fail "$name: covered by a full-screen window, the tank still draws after 2 s;" \
        "$(xprop -root _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW)" \
        "$(xprop -id "$(cat "$SCRATCH/cover.out")" _NET_WM_STATE)"
    covered=$(cpu_over "$aquarium" 10)
    rests_within 0 || fail "$name: covered, the tank drew again"
    local start_ns end_ns
    start_ns=$(date +%s%N)
    unmap_cover
    draws_within 1000 || fail "$name: uncovered, no frame within 1 s"
    end_ns=$(date +%s%N)
    if [ "$compose" = composited ]; then
        map_cover see-through
        sleep 1
        draws_within 1000 || fail "$name: under a see-through window, the tank stopped drawing"
        unmap_cover
    fi

    echo "$name: CPU per 10 s visible ${visible} s, half covered ${half} s, fully covered ${covered} s;" \
        "frames again $(((end_ns - start_ns) / 1000000)) ms after the cover went"
    awk -v c="$covered" 'BEGIN { exit !(c < 0.2) }' ||
        fail "$name: covered, the program used ${covered} s of CPU in 10 s (2 % is 0.2 s)"

    kill "$aquarium" $compositor "$wm" "$server" 2>/dev/null || true
    wait "$aquarium" $compositor "$wm" "$server" 2>/dev/null || true
    STARTED=("${STARTED[@]:0:started_before}")
}

run_case openbox plain
run_case "openbox with xcompmgr" composited
run_case "--root with openbox" plain --root
run_case "--wallpaper with openbox" plain --wallpaper
run_case "--wallpaper with openbox and xcompmgr" composited --wallpaper
echo PASS
