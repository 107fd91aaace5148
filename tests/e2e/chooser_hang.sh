#!/usr/bin/env bash
# "Add Image" over a folder whose stat hangs (a mount that stopped
# answering): the chooser opens and says it waits, the frames go on all the
# while, and once the mount answers the folder is listed. Its first entry, a
# name that is not UTF-8, is chosen from the keyboard and lands in the
# settings file with its own bytes.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/stallfs.bash"
source "$(dirname "$0")/run_checks.bash"
source "$(dirname "$0")/own_files.bash"
unset DBUS_SESSION_BUS_ADDRESS # no desktop portal: the program's own chooser

mkdir -p "$SCRATCH/files/album"
"$CONVERT" -size 64x64 'xc:rgb(30,190,170)' "$SCRATCH/files/album/teal.png"
"$CONVERT" -size 64x64 'xc:rgb(220,40,120)' "$SCRATCH/files/album/caf"$'\xe9'".png"
MNT="$SCRATCH/mnt"
stallfs_mount "$SCRATCH/files" "$MNT"

start_with_one_picture "$MNT/album/teal.png"

# Every stat of the album folder hangs from now on.
stallfs_hang album getattr
add_image
chooser=$(wait_for_window "Choose a picture to add" 20) || fail "no chooser while the folder hangs"
stallfs_wait_hung album getattr 20 || fail "the chooser never looked at the folder"
for round in 1 2 3; do
    poll 10 0.5 frames_move || fail "the frames stopped while the chooser's folder hung"
done
stallfs_hanging album getattr || fail "the folder's stat ended before the check"
screenshot "$ARTIFACTS/chooser_hang_waiting.png"

stallfs_release
poll 20 0.2 eval '! stallfs_hanging album getattr' || fail "the hang did not end"
sleep 1 # the listing arrives
screenshot "$ARTIFACTS/chooser_hang_listed.png"
xdotool windowfocus --sync "$chooser" 2>/dev/null || true
press Home
press Return
poll 20 0.2 eval '[ -z "$(top_level_windows "Choose a picture to add")" ]' || fail "the chooser stayed open"
# Escape hides the background dialog and saves its section.
press_until_closed Escape "$DIALOG" || fail "Escape left the background dialog open"
grep -qaF "ImageList1=$MNT/album/caf"$'\xe9'".png" "$STORAGE/VornaSet.ini" ||
    fail "the chosen name is not in the settings with its bytes: $(grep -a ImageList "$STORAGE/VornaSet.ini")"
poll 10 0.5 frames_move || fail "the frames stopped"
end_with_escape
stallfs_unmount "$MNT"
echo "chooser_hang: the frames go on while the folder hangs; a name that is not UTF-8 is chosen whole"
