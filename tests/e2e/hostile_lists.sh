#!/usr/bin/env bash
# Entries of the user's lists that are no files to read: a FIFO named like a
# track as the first entry of the music list (with the own music on) and a
# FIFO named like a picture as the only background picture. Neither may
# block the program: one loading-error box for the picture, then the tank
# moves, and Escape ends the program with exit code 0. Nobody ever writes to
# the FIFOs, so an open that waited for a writer would wait for ever.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

export SDL_AUDIODRIVER=dummy
mkfifo "$SCRATCH/x.mp3" "$SCRATCH/x.png"
mkdir -p -m 0700 "$STORAGE"
{
    echo "[Custom Settings]"
    echo "OwnMusic=1"
    echo "CycMusic=1"
    echo "MusicSum=2"
    echo "MusicList0=$SCRATCH/x.mp3"
    echo "MusicList1=$SCRATCH/missing.wav"
    echo "[Custom Images]"
    echo "OwnImage=1"
    echo "ImageSum=1"
    echo "ImageList0=$SCRATCH/x.png"
} >"$STORAGE/VornaSet.ini"
cp "$STORAGE/VornaSet.ini" "$SCRATCH/before.ini"

start_aquarium
aquarium=$!
box=$(wait_for_window VornaFishScr 90) || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
# The picture's loading error comes as one box; the frame may be there too.
boxes() {
    local id count=0
    for id in $(top_level_windows VornaFishScr); do
        [ "$(window_geometry "$id" | awk '{print $3}')" -lt 1000 ] && count=$((count + 1))
    done
    echo "$count"
}
wait_for_box() { [ "$(boxes)" = 1 ]; }
poll 60 0.2 wait_for_box || fail "no loading-error box; log: $(cat "$SCRATCH/aquarium.log")"
for id in $(top_level_windows VornaFishScr); do
    [ "$(window_geometry "$id" | awk '{print $3}')" -lt 1000 ] && box=$id
done
screenshot "$ARTIFACTS/hostile_lists_box.png"
for tries in $(seq 20); do
    xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable' || break
    xdotool windowfocus "$box" key Return 2>/dev/null || true
    sleep 0.5
done
xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable' && fail "Return left the box open"
(($(boxes) == 0)) || fail "a second box came"

frame=$(wait_for_window VornaFishScr) || fail "no frame after the box"
wait_for_scene || fail "the tank never drew"
# The tank moves: two screenshots some time apart differ.
screenshot "$SCRATCH/first.png"
moved() {
    screenshot "$SCRATCH/later.png"
    (($(changed_pixels "$SCRATCH/first.png" "$SCRATCH/later.png") > 100))
}
poll 30 0.5 moved || fail "the tank does not move"
screenshot "$ARTIFACTS/hostile_lists_tank.png"
kill -0 "$aquarium" || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"

press_until_closed Escape "$frame" || fail "Escape left the frame open"
wait_until_ended "$aquarium" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
# Both entries stay listed as they were.
grep -qx "MusicList0=$SCRATCH/x.mp3" "$STORAGE/VornaSet.ini" || fail "the music entry changed"
echo "hostile_lists: ok"
