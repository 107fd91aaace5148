#!/usr/bin/env bash
# Screen-saver mode in a window of our own, as a screen saver daemon hands
# one over: the aquarium shows in that window, no window of the program's
# own appears, no lock is taken, the settings are read but never written,
# and SIGTERM ends it at once with no extracted file left behind, also in
# the middle of start-up. A destroyed window ends it too.
source "$(dirname "$0")/common.bash"

mkdir -m 0700 -p "$STORAGE"
cp "$(dirname "$0")/../data/dump-settings.ini" "$STORAGE/VornaSet.ini"
settings_sum=$(sha256sum <"$STORAGE/VornaSet.ini")

"$BUILD/vornarium-test-window" 640 400 >"$SCRATCH/window.id" &
STARTED+=($!)
window_owner=$!
for tries in $(seq 300); do
    [ -s "$SCRATCH/window.id" ] && break
    sleep 0.1
done
window=$(cat "$SCRATCH/window.id")
[ -n "$window" ] || fail "the test window did not appear"

top_levels() { xwininfo -root -children | awk '/^ +0x/{print $1}' | sort; }
# Files start-up extracts, and its private folders, wherever they are.
leftovers() { find "$SCRATCH" \( -name '*.ad' -o -name '*.bmp' -o -name '*.wav' -o -name 'vornarium-saver-*' \) -print; }
# True when window $1 shows a picture rather than one flat colour.
shows_picture() {
    local spread
    import -window "$1" "$SCRATCH/shot.png" 2>/dev/null || return 1
    spread=$(convert "$SCRATCH/shot.png" -format '%[fx:int(1000*standard_deviation)]' info:)
    ((spread > 50))
}
# Sends SIGTERM to $1 and checks that it ends within three seconds (a busy machine).
terminate_promptly() {
    local started ms
    started=$(date +%s%N)
    kill -TERM "$1"
    wait_until_ended "$1" 10 || fail "SIGTERM did not end the program"
    ms=$((($(date +%s%N) - started) / 1000000))
    ((ms < 3000)) || fail "SIGTERM took $ms ms"
    [ "$ENDED_CODE" = 143 ] || fail "SIGTERM: exit code $ENDED_CODE"
}

# 1. The aquarium in the window, given with --window-id.
shows_picture "$window" && fail "the test window is not plain to begin with"
windows_before=$(top_levels)
"$PROGRAM" --window-id "$window" >>"$SCRATCH/aquarium.log" 2>&1 &
STARTED+=($!)
saver=$!
for tries in $(seq 120); do
    shows_picture "$window" && break
    kill -0 "$saver" 2>/dev/null || fail "ended early; log: $(cat "$SCRATCH/aquarium.log")"
    sleep 0.5
done
shows_picture "$window" || fail "no aquarium in the window; log: $(cat "$SCRATCH/aquarium.log")"
cp "$SCRATCH/shot.png" "$BUILD/screensaver-window.png" # for a look by hand
[ "$(top_levels)" = "$windows_before" ] || fail "a top-level window appeared"
[ -z "$(find "$XDG_RUNTIME_DIR" "$STORAGE" -name '*.lock')" ] || fail "a lock was taken"
[ -z "$(leftovers)" ] || fail "start-up left files: $(leftovers)"
terminate_promptly "$saver"
[ -z "$(leftovers)" ] || fail "left after SIGTERM: $(leftovers)"
[ "$(sha256sum <"$STORAGE/VornaSet.ini")" = "$settings_sum" ] || fail "the settings file changed"

# 2. XSCREENSAVER_WINDOW names the window; SIGTERM in the middle of start-up,
# while the assets are being extracted, removes them.
XSCREENSAVER_WINDOW=$window "$PROGRAM" --root >>"$SCRATCH/aquarium.log" 2>&1 &
STARTED+=($!)
saver=$!
for tries in $(seq 600); do
    [ -n "$(leftovers)" ] && break
    sleep 0.05
done
[ -n "$(leftovers)" ] || fail "start-up extracted nothing"
terminate_promptly "$saver"
[ -z "$(leftovers)" ] || fail "left after SIGTERM during start-up: $(leftovers)"

# 3. Without a settings file none is written; the window's end ends the program.
rm "$STORAGE/VornaSet.ini"
"$PROGRAM" -window-id "$window" >>"$SCRATCH/aquarium.log" 2>&1 &
STARTED+=($!)
saver=$!
for tries in $(seq 120); do
    shows_picture "$window" && break
    sleep 0.5
done
kill -9 "$window_owner"
wait "$window_owner" 2>/dev/null || true
wait_until_ended "$saver" 30 || fail "the program outlived its window"
[ "$ENDED_CODE" = 0 ] || fail "window gone: exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
[ ! -e "$STORAGE/VornaSet.ini" ] || fail "a settings file was written"
[ -z "$(leftovers)" ] || fail "left at the end: $(leftovers)"
# 4. A fresh home: the saver writes nothing and makes no folder either, not
# for the settings, the cache or the runtime files.
mkdir -m 0700 "$SCRATCH/home" "$SCRATCH/fresh-runtime"
"$BUILD/vornarium-test-window" 320 200 >"$SCRATCH/window2.id" &
STARTED+=($!)
poll 30 0.1 test -s "$SCRATCH/window2.id" || fail "the second test window did not appear"
window=$(cat "$SCRATCH/window2.id")
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$SCRATCH/home" XDG_RUNTIME_DIR="$SCRATCH/fresh-runtime" \
    "$PROGRAM" --window-id "$window" >>"$SCRATCH/aquarium.log" 2>&1 &
STARTED+=($!)
saver=$!
poll 60 0.5 shows_picture "$window" || fail "no aquarium in a fresh home; log: $(cat "$SCRATCH/aquarium.log")"
terminate_promptly "$saver"
made=$(find "$SCRATCH/home" "$SCRATCH/fresh-runtime" -mindepth 1)
[ -z "$made" ] || fail "the saver made in a fresh home: $made"
echo "screensaver: ok"
