#!/usr/bin/env bash
# With the storage folder unusable, "Error Find TempPath." comes once per run:
# at most one box in 5 s, none after it is dismissed, and the tank keeps
# drawing (the settings poll looks the folder up five times a second).
source "$(dirname "$0")/common.bash"

PROGRAM="$(cd "$BUILD" && pwd)/vornarium" # it runs in a folder of its own
echo "not a folder" >"$STORAGE"            # the storage folder cannot be made
mkdir "$SCRATCH/work"
cd "$SCRATCH/work" # the files go to the current folder instead

start_aquarium
aquarium=$!
box=$(wait_for_window ERROR) || fail "no ERROR box; log: $(cat "$SCRATCH/aquarium.log")"

# The box waits for the user; meanwhile no second one appears.
end=$((SECONDS + 5))
while ((SECONDS < end)); do
    boxes=$(top_level_windows ERROR | wc -l)
    ((boxes <= 1)) || fail "$boxes error boxes at once"
    sleep 0.2
done
# Without a window manager the box may not get the focus by itself.
for tries in $(seq 20); do
    xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable' || break
    xdotool windowfocus "$box" key Return 2>/dev/null || true
    sleep 0.5
done
xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable' && fail "Return left the box open"
frame=$(wait_for_window VornaFishScr) || fail "no frame after the box"

# 5 s after the box: no box comes back, and the picture keeps changing.
import -window root "$SCRATCH/first.png"
end=$((SECONDS + 5))
while ((SECONDS < end)); do
    [ -z "$(top_level_windows ERROR)" ] || fail "the error box came back"
    sleep 0.2
done
changed=0
for tries in $(seq 20); do
    import -window root "$SCRATCH/later.png"
    pixels=$(compare -metric AE "$SCRATCH/first.png" "$SCRATCH/later.png" null: 2>&1 || true)
    if [ "${pixels%% *}" != 0 ]; then
        changed=1
        break
    fi
    sleep 0.5
done
((changed)) || fail "the tank stopped drawing after the box"
kill -0 "$aquarium" || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"

press_until_closed Escape "$frame" || fail "Escape left the frame open"
wait_until_ended "$aquarium" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
[ -z "$(find . -name '*.ad' -o -name '*.bmp' -o -name '*.wav' -o -name '.assets-*')" ] || fail "asset files left"
echo "error_box_once: ok"
