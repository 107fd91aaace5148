#!/usr/bin/env bash
# The built-in ambient loop plays from start-up while the user's own music
# is off (the default); a start with the saved "OwnMusic" flag on (and no
# tracks) stays silent. Switching the music off in its dialog brings the
# loop back: tests/e2e/own_music.sh. The sound goes to SDL's disk driver,
# which writes the program's output to a file in real time.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

LEVEL=none

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/output.raw"
FRAME_BYTES=4 # 16-bit stereo
RATE=44100

# RMS amplitude (0..1) of the last $1 seconds of output; fails while there
# is less output than that.
recent_level() {
    local bytes=$(($1 * RATE * FRAME_BYTES)) size
    size=$(stat -c %s "$SDL_DISKAUDIOFILE")
    ((size >= bytes)) || return 1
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

# The level of the last second of output, until it is heard ($1 = heard) or
# silent ($1 = silent); leaves it in LEVEL.
level_is() {
    LEVEL=$(recent_level 1) || return 1
    if [ "$1" = heard ]; then greater "$LEVEL" 0.01; else [ "$LEVEL" = 0.000000 ]; fi
}

poll 30 0.5 level_is heard || fail "the ambient loop is not heard at start-up (RMS $LEVEL)"
playing=$LEVEL

# The saved switch on: the music dialog reports it within its first poll,
# before the ambient loop ever starts; switching the music off in its dialog
# brings the loop back (tests/e2e/own_music.sh).
kill "$aquarium"
wait_until_ended "$aquarium" 20 || fail "the program did not end on SIGTERM"
own_music 1
rm -f "$SDL_DISKAUDIOFILE"
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "the aquarium did not draw"
if [ -e "$SDL_DISKAUDIOFILE" ] || poll 5 0.5 test -e "$SDL_DISKAUDIOFILE"; then
    poll 30 0.5 level_is silent || fail "the ambient loop plays with the own music on (RMS $LEVEL)"
    silent=$LEVEL
else
    silent="no output opened"
fi

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
echo "ambient_sound: ok (RMS $playing, then $silent)"
