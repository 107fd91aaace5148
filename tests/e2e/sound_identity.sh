#!/usr/bin/env bash
# The sound server shows the aquarium's stream as "Vornarium", with a
# stream name that says what plays and the program's icon. Needs the
# PulseAudio server scripts/test.sh starts; skipped without one.
# The test's own XDG folders hide the server's socket: name it directly.
if [ -z "${PULSE_SERVER:-}" ] && [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ]; then
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
fi
source "$(dirname "$0")/common.bash"

if [ "${SDL_AUDIODRIVER:-}" = dummy ] || [ "${SDL_AUDIODRIVER:-}" = disk ] || ! pactl info >/dev/null 2>&1; then
    echo "SKIP: no PulseAudio server"
    exit 0
fi
start_aquarium
aquarium=$!
# The properties of the sink input this very process plays into.
properties() {
    pactl list sink-inputs | awk -v pid="$aquarium" '
        /^Sink Input/ { if (mine) exit; block = "" }
        { block = block $0 "\n" }
        /application.process.id = / { if ($3 == "\"" pid "\"") mine = 1 }
        END { if (mine) printf "%s", block }'
}
for tries in $(seq 600); do
    [ -n "$(properties)" ] && break
    sleep 0.1
done
stream=$(properties)
[ -n "$stream" ] || fail "no sound stream; log: $(cat "$SCRATCH/aquarium.log")"
for expected in 'application.name = "Vornarium"' 'media.name = "Aquarium sound and music"' \
    'application.icon_name = "vornarium"'; do
    grep -qF "$expected" <<<"$stream" || fail "the stream lacks $expected: $stream"
done
echo "sound_identity: ok"
