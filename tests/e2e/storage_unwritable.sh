#!/usr/bin/env bash
# Storage that cannot be written stops nothing. With the settings folder on
# a full file system, and on a read-only one: the tank moves, one box says
# that the settings cannot be saved, the own music switches off (the
# ambient sound comes back from memory) and on again, the program lives on
# and ends with code 0, and the settings file is what it was. A read-only
# TMPDIR brings no box at all and the tank moves.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/run_checks.bash"
source "$(dirname "$0")/own_files.bash"

# Mounting a file system of its own takes root (the CI machine runs the
# tests as root).
if [ "$(id -u)" -ne 0 ]; then
    echo "storage_unwritable: needs root to mount its file systems" >&2
    exit 77
fi
MOUNTS=()
unmount_all() {
    local pid mount
    for pid in "${STARTED[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    for pid in "${STARTED[@]}"; do wait "$pid" 2>/dev/null || true; done
    for mount in "${MOUNTS[@]}"; do umount "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true; done
}
trap 'unmount_all; cleanup' EXIT

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/output.raw"
ffmpeg -v error -y -f lavfi -i "sine=frequency=600:duration=30" -ac 2 "$SCRATCH/track.wav"

# The settings a first run completes, with the own music on.
start_with_own_files "the first run's tank" <<SETTINGS
[Custom Settings]
OwnMusic=1
RepeatMusic=1
MusicSum=1
MusicList0=$SCRATCH/track.wav
SETTINGS
end_with_escape
cp -a "$STORAGE" "$SCRATCH/saved"

seconds_recorded() {
    awk -v b="$(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0)" 'BEGIN{printf "%.2f", b / 44100 / 4}'
}
recorded_past() {
    greater "$(seconds_recorded)" "$1"
}

# Clicks On/Off of the music dialog (template 317 x 151 units, On/Off at
# 17,19 54 x 12), opening the dialog first when it is not shown.
toggle_own_music() {
    DIALOG=$(first_window "Custom Music - Vornarium 1.0") ||
        dialog_from_menu 2 "Custom Music - Vornarium 1.0" "the music dialog"
    click_unit "$DIALOG" 30 25 317 151
}

# One run over the settings folder at $1 (a mount that cannot be written):
# $2 says how.
run_unwritable() {
    local home=$1 how=$2 boxes mark
    export XDG_CONFIG_HOME=$home
    rm -f "$FRAMES" "$SDL_DISKAUDIOFILE"
    start_counted
    wait_for_window VornaFishScr >/dev/null || fail "$how: no aquarium window; log: $(cat "$SCRATCH/aquarium.log")"
    poll 30 0.5 frames_move || fail "$how: the tank does not move"
    boxes=$(poll 30 0.2 message_boxes) || fail "$how: no box says that the settings cannot be saved"
    (($(echo "$boxes" | wc -l) == 1)) || fail "$how: more than one box"
    poll 20 0.5 no_boxes_left || fail "$how: the box stayed open"
    # Own music off: the ambient sound starts again; then on again.
    for state in off on; do
        toggle_own_music
        mark=$(seconds_recorded)
        poll 20 0.2 recorded_past "$(awk -v s="$mark" 'BEGIN{print s + 2}')" ||
            fail "$how: the sound output stopped after own music $state"
        kill -0 "$AQUARIUM" 2>/dev/null || fail "$how: the program ended at own music $state; log: $(cat "$SCRATCH/aquarium.log")"
        poll 10 0.5 frames_move || fail "$how: the tank stopped after own music $state"
    done
    [ -z "$(message_boxes || true)" ] || fail "$how: a second box came"
    end_with_escape
    diff -r "$SCRATCH/saved" "$home/vornarium" >/dev/null || fail "$how: the settings changed"
    echo "$how: the tank moves, own music toggles, nothing lost"
}

# A full file system.
mkdir -p "$SCRATCH/full"
mount -t tmpfs -o size=2m tmpfs "$SCRATCH/full"
MOUNTS+=("$SCRATCH/full")
cp -a "$SCRATCH/saved" "$SCRATCH/full/vornarium"
dd if=/dev/zero of="$SCRATCH/full/filler" bs=4k 2>/dev/null || true
run_unwritable "$SCRATCH/full" "a full disk"

# A read-only one.
mkdir -p "$SCRATCH/readonly"
mount -t tmpfs -o size=2m tmpfs "$SCRATCH/readonly"
MOUNTS+=("$SCRATCH/readonly")
cp -a "$SCRATCH/saved" "$SCRATCH/readonly/vornarium"
mount -o remount,ro "$SCRATCH/readonly"
run_unwritable "$SCRATCH/readonly" "a read-only settings folder"

# A read-only TMPDIR, with the settings where they always are.
export XDG_CONFIG_HOME="$SCRATCH/config"
mkdir -p "$SCRATCH/tmp"
mount -t tmpfs -o size=1m,ro tmpfs "$SCRATCH/tmp"
MOUNTS+=("$SCRATCH/tmp")
rm -f "$FRAMES"
TMPDIR="$SCRATCH/tmp" start_counted
wait_for_window VornaFishScr >/dev/null || fail "read-only TMPDIR: no aquarium window"
poll 30 0.5 frames_move || fail "read-only TMPDIR: the tank does not move"
sleep 1
[ -z "$(message_boxes || true)" ] || fail "read-only TMPDIR: a box came"
end_with_escape
echo "read-only TMPDIR: the tank moves"
