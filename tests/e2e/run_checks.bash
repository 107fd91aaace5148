# Checks of a running aquarium for the end-to-end scripts: its frames
# counted through $VORNARIUM_FRAME_COUNT_FILE, its message boxes, and its end
# by Escape. Source it after common.bash.

FRAMES="$SCRATCH/frames"
frames() {
    local count=0
    [ -s "$FRAMES" ] && count=$(tr -d ' \n' <"$FRAMES")
    echo "${count:-0}"
}
# Succeeds when at least 10 frames are drawn within the next second or so.
frames_move() {
    local before
    before=$(frames)
    sleep 1
    (($(frames) >= before + 10))
}
# Starts the program with its frames counted; its pid is in $AQUARIUM.
start_counted() {
    VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" "$@" >>"$SCRATCH/aquarium.log" 2>&1 &
    AQUARIUM=$!
    STARTED+=("$AQUARIUM")
}
# Prints the ids of the program's message boxes (top-level windows called
# VornaFishScr or ERROR, smaller than a tank); fails when there is none.
message_boxes() {
    local id found=1
    for id in $(top_level_windows VornaFishScr) $(top_level_windows ERROR); do
        if (($(xwininfo -id "$id" | awk '/Width:/ {print $2}') < 1000)); then
            echo "$id"
            found=0
        fi
    done
    return $found
}
# Dismisses every box with Return; fails while one is left.
no_boxes_left() {
    local id left=0
    for id in $(message_boxes || true); do
        xdotool windowfocus "$id" key Return 2>/dev/null || true
        left=1
    done
    ((left == 0))
}
# Escape on the tank once every box is dismissed; waits for the end and
# checks the exit code.
end_with_escape() {
    local window
    poll 20 0.5 no_boxes_left || fail "a message box stayed open"
    window=$(wait_for_window VornaFishScr) || fail "no aquarium window"
    press_until_closed Escape "$window" || fail "Escape did not close the aquarium"
    wait_until_ended "$AQUARIUM" 10 || fail "the program outlived its window by 10 s"
    [ "$ENDED_CODE" = 0 ] || fail "exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
}
