#!/usr/bin/env bash
# Installs what is missing, builds and runs the aquarium; arguments go to the
# program (for example --fps). On a display (X11 in DISPLAY, or a Wayland
# compositor in WAYLAND_DISPLAY) the aquarium opens there. Where there is
# none, it also installs what running without one takes (Xvfb, xdotool,
# ImageMagick, PulseAudio), runs the aquarium under Xvfb for a few seconds,
# saves a screenshot to build/screenshot.png and says where.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    bash scripts/setup-deps.sh
    source scripts/lib.sh
    build vornarium
    exec "$BUILD_DIR/vornarium" "$@"
fi

bash scripts/setup-deps.sh --headless
source scripts/lib.sh
build vornarium
start_xvfb
start_pulseaudio
log="$BUILD_DIR/screenshot.log"
"$BUILD_DIR/vornarium" "$@" >"$log" 2>&1 &
aquarium=$!
STARTED_PIDS+=("$aquarium")

# The tank's window appears once start-up is done (a minute at most, even on
# a busy machine); then it swims for a few seconds before the picture.
shown=false
for tries in $(seq 600); do
    if xdotool search --onlyvisible --name '^VornaFishScr$' >/dev/null 2>&1; then
        shown=true
        break
    fi
    kill -0 "$aquarium" 2>/dev/null || break
    sleep 0.1
done
if ! $shown; then
    echo "The aquarium did not show its window under Xvfb; its output:" >&2
    cat "$log" >&2
    exit 1
fi
sleep "${VORNARIUM_SHOW_SECONDS:-6}"
screenshot="$(cd "$BUILD_DIR" && pwd)/screenshot.png"
/usr/bin/import -window root "$screenshot"

# Escape ends it as a user would; it is stopped if it does not end.
xdotool key Escape
for tries in $(seq 50); do
    kill -0 "$aquarium" 2>/dev/null || break
    sleep 0.1
done
kill "$aquarium" 2>/dev/null || true
wait "$aquarium" || true
echo "Screenshot of the aquarium under Xvfb: $screenshot"
