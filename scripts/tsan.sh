#!/usr/bin/env bash
# The ThreadSanitizer run: a build tree of its own with -fsanitize=thread,
# and in it the unit tests of the code that runs on threads of its own: the
# music player (its decoder worker and the audio callback), the ambient
# sound beside it, the playlist, the picture prefetch and the start-up that
# takes its pictures. Any data race reported fails. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh --test
source scripts/lib.sh
BUILD_DIR=${TSAN_BUILD_DIR:-build-tsan}

BUILD_OPTIONS=(-DVORNARIUM_SANITIZE_THREAD=ON)
build vornarium_unit_tests

# Races inside the system's GL, font and sound libraries are theirs, not ours.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
use_private_xdg_directories
start_pulseaudio
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(parallel_jobs)" \
    -R '^(MusicPlayerTest|SoundOutputTest|MusicPlaylist|BackgroundLoadTest|AssetStartup|StartupFrames)\.' "$@"
echo "The threaded code's tests ran clean under ThreadSanitizer"
