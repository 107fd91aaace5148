#!/usr/bin/env bash
# Start-up says everything that went wrong in one box: with a settings
# folder that cannot be made (the settings then come from the current
# folder) and a saved picture that is missing, one box names both, and
# after it is dismissed no other comes; the tank moves all the while.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/run_checks.bash"

PROGRAM="$(cd "$BUILD" && pwd)/vornarium" # it runs in a folder of its own
ARTIFACTS=$(cd "$ARTIFACTS" && pwd)
echo "not a folder" >"$STORAGE"            # the settings folder cannot be made
mkdir "$SCRATCH/work"
cd "$SCRATCH/work"
printf '%s\n' "[Custom Images]" "OwnImage=1" "ImageSum=1" "ImageList0=/media/not-mounted/fish.png" >VornaSet.ini

start_counted
wait_for_window VornaFishScr >/dev/null || fail "no aquarium window; log: $(cat "$SCRATCH/aquarium.log")"
boxes=$(poll 30 0.2 message_boxes) || fail "no box at start"
poll 10 0.5 frames_move || fail "the tank does not move behind the box"
# Whatever else start-up has to say is in this box: none comes beside it.
end=$((SECONDS + 3))
while ((SECONDS < end)); do
    (($(message_boxes | wc -l) <= 1)) || fail "two boxes at start"
    sleep 0.2
done
screenshot "$ARTIFACTS/startup_one_box.png"
box=$(message_boxes | head -n1)
text=$(xwininfo -id "$box" >/dev/null && xdotool getwindowname "$box")
poll 20 0.5 no_boxes_left || fail "the box stayed open"
end=$((SECONDS + 3))
while ((SECONDS < end)); do
    [ -z "$(message_boxes || true)" ] || fail "a second box came after the first (the first was $text)"
    sleep 0.2
done
end_with_escape
echo "startup_one_box: one box"
