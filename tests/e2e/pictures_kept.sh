#!/usr/bin/env bash
# The saved background pictures survive what a mount or a drive does:
# - pictures that fail at start-up (a file on a drive not mounted, a FIFO, a
#   folder) keep their rows: after Escape the settings file is byte for byte
#   what it was;
# - a first picture whose open hangs (a mount that stopped answering) holds
#   back neither the frames nor the good picture after it, which shows while
#   the hang lasts; Escape still ends the program at once, and the list
#   keeps the stalled picture.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/stallfs.bash"
source "$(dirname "$0")/run_checks.bash"

PICTURES="$SCRATCH/pictures"
mkdir -p "$PICTURES/a folder.png"
mkfifo "$PICTURES/fifo.png"
"$CONVERT" -size 64x64 'xc:rgb(30,190,170)' "$PICTURES/teal.png"

# A first run fills in every key the start-up writes.
write_still_settings
start_counted
wait_for_window VornaFishScr >/dev/null || fail "no aquarium window"
end_with_escape

# 1. Three pictures that fail and one that loads.
{
    echo "[Custom Images]"
    echo "OwnImage=1"
    echo "RepeatImage=1"
    echo "ImageSum=4"
    echo "ImageList0=/media/not-mounted/fish.png"
    echo "ImageList1=$PICTURES/fifo.png"
    echo "ImageList2=$PICTURES/a folder.png"
    echo "ImageList3=$PICTURES/teal.png"
} >>"$STORAGE/VornaSet.ini"
cp "$STORAGE/VornaSet.ini" "$SCRATCH/before.ini"
start_counted
wait_for_window VornaFishScr >/dev/null || fail "no aquarium window"
# Succeeds when the teal picture covers most of a band across the screen
# (pixels of its colour, not just any bright ones).
picture_covers() {
    screenshot "$SCRATCH/tank.png"
    greater "$("$CONVERT" "$SCRATCH/tank.png" -crop 1600x120+160+60 +repage -alpha off -fuzz 12% \
        -fill 'rgb(255,0,255)' -opaque 'rgb(41,178,165)' -fill black +opaque 'rgb(255,0,255)' \
        -fill white -opaque 'rgb(255,0,255)' -colorspace Gray -format '%[fx:mean]' info:)" 0.8
}
poll 60 0.5 picture_covers || fail "the good picture after three failing ones did not show"
boxes=$(poll 20 0.2 message_boxes) || fail "no message about the failed pictures"
(($(echo "$boxes" | wc -l) == 1)) || fail "more than one box: $boxes"
cp "$SCRATCH/tank.png" "$ARTIFACTS/pictures_kept_failed.png"
end_with_escape
cmp -s "$SCRATCH/before.ini" "$STORAGE/VornaSet.ini" ||
    fail "the settings file changed: $(diff "$SCRATCH/before.ini" "$STORAGE/VornaSet.ini")"

echo "failed pictures: the file is unchanged"

# 2. A first picture on a mount whose open hangs.
mkdir -p "$SCRATCH/slow"
"$CONVERT" -size 64x64 'xc:rgb(220,40,120)' "$SCRATCH/slow/stalled.png"
stallfs_mount "$SCRATCH/slow" "$SCRATCH/mnt"
stallfs_hang stalled.png open
cp "$SCRATCH/before.ini" "$STORAGE/VornaSet.ini"
sed -i "s|^ImageSum=4$|ImageSum=2|; s|^ImageList0=.*|ImageList0=$SCRATCH/mnt/stalled.png|; \
s|^ImageList1=.*|ImageList1=$PICTURES/teal.png|; /^ImageList[23]=/d" "$STORAGE/VornaSet.ini"
cp "$STORAGE/VornaSet.ini" "$SCRATCH/before.ini"
start_counted
wait_for_window VornaFishScr >/dev/null || fail "no aquarium window"
stallfs_wait_hung stalled.png open 30 || fail "the stalled picture was never opened"
poll 30 0.5 frames_move || fail "the frames stopped while a picture's open hung"
t0=$SECONDS
poll 40 0.5 picture_covers || fail "the good picture did not show while the first one hung"
echo "the good picture showed after $((SECONDS - t0)) s"
stallfs_hanging stalled.png open || fail "the stalled open ended before the good picture showed"
cp "$SCRATCH/tank.png" "$ARTIFACTS/pictures_kept_stalled.png"
poll 10 0.5 frames_move || fail "the frames stopped"
end_with_escape
cmp -s "$SCRATCH/before.ini" "$STORAGE/VornaSet.ini" ||
    fail "the settings file changed: $(diff "$SCRATCH/before.ini" "$STORAGE/VornaSet.ini")"
stallfs_unmount "$SCRATCH/mnt"
echo "failed and stalled pictures keep their rows and hold back nothing"
