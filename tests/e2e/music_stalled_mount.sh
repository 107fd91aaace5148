#!/usr/bin/env bash
# Music on a mount that stops answering (tests/e2e/stallfs.bash stands in for
# an NFS or sshfs mount gone silent):
# - four tracks whose open hangs lead a Repeat All list: each is passed over
#   after its time-out, and the local track after them plays;
# - a track whose read hangs in the middle: Stop then Play in the music
#   dialog keep the frames moving, Escape then ends the program within a
#   second, and a new start works at once.
# The output goes to SDL's disk driver, written in real time.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/stallfs.bash"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/output.raw"
RATE=44100
FRAME_BYTES=4
LEVEL=none

tone() { # $1 frequency, $2 seconds, $3 file
    ffmpeg -v error -y -f lavfi -i "sine=frequency=$1:duration=$2" -ac 2 -ar "$RATE" "$3"
}
mkdir -p "$SCRATCH/files"
for i in 0 1 2 3; do tone 300 1 "$SCRATCH/files/hang$i.wav"; done
tone 440 60 "$SCRATCH/files/long.wav"
tone 600 2 "$SCRATCH/local.wav"
MNT="$SCRATCH/mnt"
stallfs_mount "$SCRATCH/files" "$MNT"

# Writes the music section: Repeat All or Repeat One ($1), the tracks after it.
music_list() {
    local mode=$1 i=0 track
    shift
    mkdir -p -m 0700 "$STORAGE"
    {
        echo "[Custom Settings]"
        echo "OwnMusic=1"
        if [ "$mode" = all ]; then echo "CycMusic=1"; else echo "CycMusic=0"; fi
        echo "RandomMusic=0"
        echo "MusicSum=$#"
        for track in "$@"; do
            echo "MusicList$i=$track"
            i=$((i + 1))
        done
    } >"$STORAGE/VornaSet.ini"
}

# RMS amplitude (0..1) of the last second of output, in LEVEL; fails while
# there is less output than that.
last_second() {
    local bytes=$((RATE * FRAME_BYTES)) size
    size=$(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null) || return 1
    ((size >= bytes)) || return 1
    tail -c "$bytes" "$SDL_DISKAUDIOFILE" >"$SCRATCH/recent.raw"
    LEVEL=$(sox -t raw -r "$RATE" -e signed -b 16 -c 2 "$SCRATCH/recent.raw" -n stat 2>&1 |
        awk '/^RMS +amplitude/{print $3}')
}
heard() { last_second && greater "$LEVEL" 0.01; }
PITCH=none
# The last second of output is a tone near $1 Hz (within 10 %), in PITCH.
pitch_near() {
    heard || return 1
    PITCH=$(sox -t raw -r "$RATE" -e signed -b 16 -c 2 "$SCRATCH/recent.raw" -n remix 1 stat 2>&1 |
        awk '/^Rough +frequency/{print $3}')
    awk -v p="$PITCH" -v f="$1" 'BEGIN{exit !(p > 0.9 * f && p < 1.1 * f)}'
}
silent() { last_second && ! greater "$LEVEL" 0.001; }

SCENE=400x300+440+210 # the middle of the tank, where the fish swim

# Succeeds once process $1 has ended as far as it can: gone, or its main
# thread exited and only threads stuck in the hung mount are left (the
# kernel lets a call that the file system has taken finish before they go).
main_thread_ended() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ] || [ "$state" = X ]
}

# Four hung opens, then a local track.
for i in 0 1 2 3; do stallfs_hang "hang$i.wav" open; done
music_list all "$MNT/hang0.wav" "$MNT/hang1.wav" "$MNT/hang2.wav" "$MNT/hang3.wav" "$SCRATCH/local.wav"
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
stallfs_wait_hung hang0.wav open 30 || fail "the first track was never opened"
moving "$SCENE" || fail "the tank stood still while the first track's open hung"
# Each stalled open is given up after a few seconds: four of them, then the local track.
poll 60 0.5 heard || fail "the local track after four hung ones was not heard (RMS $LEVEL)"
for i in 1 2 3; do stallfs_was_hung "hang$i.wav" open || fail "hang$i.wav was not tried"; done
moving "$SCENE" || fail "the tank stood still after the search"
kill "$aquarium"
poll 20 0.05 main_thread_ended "$aquarium" || fail "the program did not end on SIGTERM with four opens hung"
stallfs_release
wait "$aquarium" || fail "the program's exit code was $? after SIGTERM"

# A read that hangs in the middle of a track.
music_list one "$MNT/long.wav"
rm -f "$SDL_DISKAUDIOFILE"
start_aquarium
aquarium=$!
tank=$(wait_for_window VornaFishScr) || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.2 heard || fail "long.wav was not heard (RMS $LEVEL)"
stallfs_hang long.wav read
stallfs_wait_hung long.wav read 30 || fail "the player never read on"
poll 20 0.2 silent || fail "the music went on over a hung read (RMS $LEVEL)"
dialog=$(open_dialog 2 "Custom Music - Vornarium 1.0") || fail "the music dialog did not appear"
sleep 0.5
click_unit "$dialog" 289 102 317 151 # Stop
moving "$SCENE" || fail "the tank stood still after Stop"
click_unit "$dialog" 289 88 317 151 # Play
for _ in 1 2 3; do
    moving "$SCENE" || fail "the tank stood still after Play over the hung read"
done
kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
screenshot "$ARTIFACTS/music_stalled_mount.png"
press_until_closed Escape "$dialog" || fail "the music dialog did not close"
timeout 2 xdotool windowfocus --sync "$tank" 2>/dev/null || true
pressed=$(date +%s%N)
press Escape
poll 10 0.05 main_thread_ended "$aquarium" || fail "the program did not end on Escape with a read hung"
took=$((($(date +%s%N) - pressed) / 1000000))
((took <= 1000)) || fail "the program took $took ms to end on Escape with a read hung"

# The read still hangs; a new copy starts and shows its tank. In Repeat All
# the hung track (its open reads, and hangs) is passed over for the local one.
music_list all "$MNT/long.wav" "$SCRATCH/local.wav"
rm -f "$SDL_DISKAUDIOFILE"
start_aquarium
again=$!
wait_for_window VornaFishScr >/dev/null || fail "no new start; log: $(cat "$SCRATCH/aquarium.log")"
kill -0 "$again" 2>/dev/null || fail "the new start ended"
poll 60 0.2 pitch_near 600 || fail "the local track after a hung one was not heard ($PITCH Hz, RMS $LEVEL)"
# Once the read returns, what was left of the first copy goes too, with 0.
stallfs_release
poll 10 0.1 not_running "$aquarium" || fail "the first copy stayed after its read returned"
wait "$aquarium" || fail "the first copy's exit code was $? after Escape"

# A read that hangs in the middle of a track in Repeat All: once it has
# hung for the time-out, the next track plays.
poll 60 0.2 pitch_near 440 || fail "long.wav did not come round again ($PITCH Hz, RMS $LEVEL)"
stallfs_hang long.wav read
poll 60 0.2 pitch_near 600 || fail "Repeat All did not move on from a hung read ($PITCH Hz, RMS $LEVEL)"
echo "music_stalled_mount: ok (Escape ended the program in $took ms)"
