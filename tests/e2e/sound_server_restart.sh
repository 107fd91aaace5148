#!/usr/bin/env bash
# The sound server ends and comes back while the aquarium runs: the program
# opens its output again by itself and the ambient loop, and then the own
# music, are heard again within five seconds of the server's return. The script runs a PulseAudio
# server of its own (a null sink, its socket in the script's runtime
# folder), kills it and starts it again; what the program plays is recorded
# from the sink's monitor.
source "$(dirname "$0")/common.bash"

command -v pulseaudio >/dev/null || fail "pulseaudio is missing"
export SDL_AUDIODRIVER=pulseaudio
unset PULSE_SERVER
LEVEL=none
SINK=vornarium_restart

start_server() {
    # Off the session bus, where the suite's own server may hold PulseAudio's name.
    env -u DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$SCRATCH/no-bus" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
        -L module-native-protocol-unix -L "module-null-sink sink_name=$SINK" \
        --log-target=stderr --log-level=error >>"$SCRATCH/pulseaudio.log" 2>&1 &
    SERVER=$!
    STARTED+=("$SERVER")
    poll 20 0.05 pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(cat "$SCRATCH/pulseaudio.log")"
    pactl set-default-sink "$SINK"
}

# The program's stream stands at the sink.
stream_there() {
    [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]
}

# RMS amplitude (0..1) of half a second recorded from the sink, in LEVEL;
# succeeds when the ambient loop is heard.
heard() {
    timeout 3 parec -d "$SINK.monitor" --format=s16le --rate=44100 --channels=2 --latency-msec=50 \
        2>/dev/null | head -c $((44100 * 4 / 2)) >"$SCRATCH/recorded.raw" || true
    LEVEL=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$SCRATCH/recorded.raw" -n stat 2>&1 |
        awk '/^RMS +amplitude/{print $3}')
    awk -v l="${LEVEL:-0}" 'BEGIN{exit !(l > 0.005)}'
}

losses_noticed() {
    (($(grep -c "sound output went away" "$SCRATCH/aquarium.log") >= $1))
}

start_server
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
poll 30 0.2 stream_there || fail "the program never played to the sound server"
poll 20 0.2 heard || fail "the ambient loop is not heard (RMS $LEVEL)"
before=$LEVEL

for round in 1 2; do
    kill -9 "$SERVER"
    { wait "$SERVER"; } 2>/dev/null || true
    # The server stays away until the program has noticed (it says so once per loss).
    poll 20 0.1 losses_noticed "$round" || fail "round $round: the program did not notice the loss"
    # Its tries to open the output again meanwhile never hold up the frames.
    moving 400x300+440+210 || fail "round $round: the tank stood still while the server was away"
    start_server
    back=$(date +%s%N)
    poll 5 0.1 stream_there || fail "round $round: no stream 5 s after the server came back; log: $(cat "$SCRATCH/aquarium.log")"
    heard || fail "round $round: the stream is back but silent (RMS $LEVEL)"
    took=$((($(date +%s%N) - back) / 1000000))
    ((took <= 5000)) || fail "round $round: the sound came back after $took ms"
    echo "round $round: sound back after $took ms (RMS $LEVEL)"
done

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
ambient=$LEVEL
kill "$aquarium"
wait_until_ended "$aquarium" 20 || fail "the program did not end on SIGTERM"

# The own music (a minute of a 440 Hz tone) comes back the same way.
ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=60" -ac 2 -ar 44100 "$SCRATCH/tone.wav"
mkdir -p -m 0700 "$STORAGE"
printf '[Custom Settings]\nOwnMusic=1\nCycMusic=1\nMusicSum=1\nMusicList0=%s\n' "$SCRATCH/tone.wav" \
    >>"$STORAGE/VornaSet.ini"
: >"$SCRATCH/aquarium.log"
start_aquarium
aquarium=$!
PITCH=none
music_heard() {
    heard || return 1
    PITCH=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$SCRATCH/recorded.raw" -n remix 1 stat 2>&1 |
        awk '/^Rough +frequency/{print $3}')
    awk -v p="$PITCH" 'BEGIN{exit !(p > 400 && p < 480)}'
}
poll 30 0.2 music_heard || fail "the music is not heard ($PITCH Hz, RMS $LEVEL)"
kill -9 "$SERVER"
{ wait "$SERVER"; } 2>/dev/null || true
poll 20 0.1 losses_noticed 1 || fail "the program did not notice the loss of the server under the music"
start_server
back=$(date +%s%N)
poll 5 0.1 music_heard || fail "the music did not come back within 5 s ($PITCH Hz, RMS $LEVEL)"
took=$((($(date +%s%N) - back) / 1000000))
echo "music: back after $took ms ($PITCH Hz)"
echo "sound_server_restart: ok (RMS $before before, $ambient after two restarts; the music back too)"
