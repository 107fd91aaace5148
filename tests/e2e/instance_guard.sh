#!/usr/bin/env bash
# The single-instance guards: a program holding only "VornaFishScr" makes a
# start end quietly with exit code 0, and a copy killed outright leaves no
# stale guard behind.
source "$(dirname "$0")/common.bash"

mkdir -p -m 0700 "$LOCKS"
(exec 9>"$LOCKS/VornaFishScr.lock" && flock 9 && exec sleep 120) &
holder=$!
STARTED+=($holder)
held() {
    ! flock -n "$LOCKS/VornaFishScr.lock" true
}
poll 20 0.1 held || fail "the stand-in holder never took VornaFishScr"
code=0
run_limited "$PROGRAM" >"$SCRATCH/guarded.log" 2>&1 || code=$?
[ "$code" = 0 ] || fail "with VornaFishScr held: exit code $code"
[ -z "$(top_level_windows VornaFishScr)" ] || fail "a window appeared"
[ -f "$LOCKS/TarnelScr.lock" ] || fail "TarnelScr was not taken"
kill "$holder"

# A crash releases both guards: the next start opens its window.
start_aquarium
crashed=$!
wait_for_window VornaFishScr >/dev/null || fail "no window"
wait_for_file "$STORAGE/VornaSet.ini" || fail "no settings file"
kill -9 "$crashed"
wait "$crashed" 2>/dev/null || true
start_aquarium
again=$!
frame=$(wait_for_window VornaFishScr) || fail "no window after a crashed copy"
press_until_closed Escape "$frame" || fail "Escape left the frame open"
wait_until_ended "$again" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE"
echo "instance_guard: ok"
