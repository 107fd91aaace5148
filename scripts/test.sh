#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Starts what the tests need: an X server (Xvfb) unless DISPLAY names one
# outside CI, and a PulseAudio server with a null sink. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh --test
source scripts/lib.sh
# A build tree configured by scripts/run.sh has no tests yet: configure it
# again now that GoogleTest is installed.
if [ -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" >/dev/null
fi
build

use_private_xdg_directories
if [ -z "${DISPLAY:-}" ] || [ "${CI:-}" = true ]; then
    start_xvfb
fi
start_pulseaudio
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(parallel_jobs)" "$@"
