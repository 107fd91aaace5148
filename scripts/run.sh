#!/usr/bin/env bash
# Installs what is missing, builds and runs the aquarium. Where there is no
# display it runs the aquarium under Xvfb for a few seconds, saves a
# screenshot and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
source scripts/lib.sh
build vornarium

if [ -n "${DISPLAY:-}" ]; then
    exec "$BUILD_DIR/vornarium"
fi

start_xvfb
start_pulseaudio
"$BUILD_DIR/vornarium" &
aquarium=$!
sleep "${VORNARIUM_SHOW_SECONDS:-8}"
screenshot="$PWD/$BUILD_DIR/screenshot.png"
/usr/bin/import -window root "$screenshot"
xdotool key Escape
for tries in $(seq 50); do
    kill -0 "$aquarium" 2>/dev/null || break
    sleep 0.1
done
kill "$aquarium" 2>/dev/null || true
wait "$aquarium" || true
echo "Screenshot of the aquarium under Xvfb: $screenshot"
