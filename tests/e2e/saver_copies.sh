#!/usr/bin/env bash
# Screen-saver copies in windows of their own, as a daemon runs one per
# monitor: a portrait window (300x500) shows the tank to its top and bottom
# rows; two copies started together show other fish from other places
# (most pixels differ); with the same --seed they show the same pictures.
source "$(dirname "$0")/common.bash"

# Starts a test window of size $1 x $2 at $3,$4 and leaves its id in WINDOW.
windows_opened=0
open_window() {
    local file="$SCRATCH/window-$((++windows_opened)).id"
    "$BUILD/vornarium-test-window" "$1" "$2" "$3" "$4" >"$file" &
    STARTED+=($!)
    poll 30 0.1 test -s "$file" || fail "the test window at $3,$4 did not appear"
    WINDOW=$(cat "$file")
}
# True when rectangle $1 (WxH+X+Y) of the root shows a picture, not one flat colour.
shows_picture() {
    import -window root -crop "$1" +repage "$SCRATCH/shot.ppm" 2>/dev/null || return 1
    local spread
    spread=$(convert "$SCRATCH/shot.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
    ((spread > 50))
}
# Prints how many pixels of rectangles $2 and $3 of screenshot $1 differ,
# by more than $4 per cent when given.
differing_pixels() {
    convert "$1" -crop "$2" +repage "$SCRATCH/da.ppm"
    convert "$1" -crop "$3" +repage "$SCRATCH/db.ppm"
    local n
    n=$(compare -fuzz "${4:-0}%" -metric AE "$SCRATCH/da.ppm" "$SCRATCH/db.ppm" null: 2>&1 >/dev/null || true)
    awk -v n="${n%% *}" 'BEGIN { printf "%d\n", n + 0 }'
}
# Starts the program into window $1 with the remaining arguments.
start_copy() {
    local window=$1
    shift
    "$PROGRAM" --window-id "$window" "$@" >>"$SCRATCH/aquarium.log" 2>&1 &
    STARTED+=($!)
    COPY=$!
}
stop_copy() {
    kill -TERM "$1"
    wait_until_ended "$1" 10 || fail "a copy did not end on SIGTERM"
}

# 1. A portrait window: the first and last rows show the picture, each row
# more than one colour (no flat band of the clear colour).
open_window 300 500 0 0
start_copy "$WINDOW"
portrait=$COPY
poll 60 0.3 shows_picture 300x500+0+0 || fail "no aquarium in the portrait window; $(cat "$SCRATCH/aquarium.log")"
import -window root -crop 300x500+0+0 +repage "$SCRATCH/portrait.png"
[ -n "${SAVER_COPY_SHOTS:-}" ] && cp "$SCRATCH/portrait.png" "$SAVER_COPY_SHOTS/portrait-window.png"
for row in 0 1 2 3 4 495 496 497 498 499; do
    colours=$(convert "$SCRATCH/portrait.png" -crop "300x1+0+$row" +repage -unique-colors -format '%w' info:)
    ((colours > 1)) || fail "row $row of the portrait window is one colour"
done
stop_copy "$portrait"

# 2. Two copies started together, without a seed and then with one, each
# time in two fresh windows (a window keeps the last picture drawn into it).
LEFT=320x240+320+0
RIGHT=320x240+660+0
total=$((320 * 240))
# Starts both with the arguments "${@:3}" and waits for both pictures; then
# runs the command $1 on screenshots until it succeeds (one frame a second:
# the two copies may stand a frame apart at first), failing with message $2
# when it does not, and stops them.
compare_copies() {
    local check=$1 message=$2
    shift 2
    open_window 320 240 320 0
    local left=$WINDOW left_owner=${STARTED[-1]}
    open_window 320 240 660 0
    local right=$WINDOW right_owner=${STARTED[-1]}
    start_copy "$left" --delay 1000000 "$@"
    local a=$COPY
    start_copy "$right" --delay 1000000 "$@"
    local b=$COPY
    poll 60 0.3 shows_picture "$LEFT" || fail "no aquarium in the left window; $(cat "$SCRATCH/aquarium.log")"
    poll 60 0.3 shows_picture "$RIGHT" || fail "no aquarium in the right window; $(cat "$SCRATCH/aquarium.log")"
    poll 10 0.3 "$check" || fail "$message: $PAIR_DIFFERENCE of $total pixels differ"
    [ -n "${SAVER_COPY_SHOTS:-}" ] && cp "$SCRATCH/pair.png" "$SAVER_COPY_SHOTS/pair$*.png"
    stop_copy "$a"
    stop_copy "$b"
    kill "$left_owner" "$right_owner"
}
pair_difference() {
    import -window root "$SCRATCH/pair.png" || return 1
    PAIR_DIFFERENCE=$(differing_pixels "$SCRATCH/pair.png" "$LEFT" "$RIGHT" "$@")
}
most_differ() { pair_difference && ((PAIR_DIFFERENCE > total / 2)); }
# The same picture, or the next one: two copies a frame apart differ in
# about 3 % of their pixels by more than a tenth (the fish moved), two
# copies from different seeds in 30 % and more.
alike() { pair_difference 10 && ((PAIR_DIFFERENCE < total / 20)); }

compare_copies most_differ "two copies look alike"
compare_copies alike "two copies with one seed differ" --seed 4242
