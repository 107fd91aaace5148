#!/usr/bin/env bash
# The built-in ambient loop plays from start-up while the user's own music
# is off (the default); switching the saved "OwnMusic" flag on silences it,
# switching it off starts it again. The sound goes to SDL's disk driver,
# which writes the program's output to a file in real time.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/output.raw"
FRAME_BYTES=4 # 16-bit stereo
RATE=44100

# RMS amplitude (0..1) of the last $1 seconds of output.
recent_level() {
    local bytes=$(($1 * RATE * FRAME_BYTES)) size
    size=$(stat -c %s "$SDL_DISKAUDIOFILE")
    ((size >= bytes)) || fail "only $size bytes of output"
    tail -c "$bytes" "$SDL_DISKAUDIOFILE" >"$SCRATCH/recent.raw"
    sox -t raw -r "$RATE" -e signed -b 16 -c 2 "$SCRATCH/recent.raw" -n stat 2>&1 |
        awk '/^RMS +amplitude/{print $3}'
}

# Sets the saved "OwnMusic" flag to $1.
own_music() {
    local settings="$STORAGE/VornaSet.ini"
    if grep -q '^OwnMusic=' "$settings"; then
        sed -i "s/^OwnMusic=.*/OwnMusic=$1/" "$settings"
    else
        printf '[Custom Settings]\nOwnMusic=%s\n' "$1" >>"$settings"
    fi
}

start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_file "$SDL_DISKAUDIOFILE" || fail "no sound output"
sleep 3
playing=$(recent_level 1)
greater "$playing" 0.01 || fail "the ambient loop is not heard at start-up (RMS $playing)"

own_music 1
sleep 2.5
silent=$(recent_level 1)
[ "$silent" = 0.000000 ] || fail "the ambient loop goes on with the own music on (RMS $silent)"

own_music 0
sleep 2.5
again=$(recent_level 1)
greater "$again" 0.01 || fail "the ambient loop did not start again (RMS $again)"

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
echo "ambient_sound: ok (RMS $playing, $silent, $again)"
