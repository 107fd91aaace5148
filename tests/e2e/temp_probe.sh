#!/usr/bin/env bash
# Without a temporary directory the program says "Error Find TempPath." in
# a box captioned "ERROR", then shows the empty frame, which Escape closes.
source "$(dirname "$0")/common.bash"

export TMPDIR="$SCRATCH/missing"
start_aquarium
aquarium=$!
box=$(wait_for_window ERROR) || fail "no ERROR box; log: $(cat "$SCRATCH/aquarium.log")"
press_until_closed Return "$box" || fail "Return left the box open"
frame=$(wait_for_window VornaFishScr) || fail "no frame after the box"
[ -z "$(xwininfo -id "$frame" -children | awk '/^ +0x/{print $1}')" ] || fail "the frame holds a view"
press_until_closed Escape "$frame" || fail "Escape left the frame open"
wait_until_ended "$aquarium" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE"
echo "temp_probe: ok"
