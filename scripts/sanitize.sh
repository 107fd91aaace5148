#!/usr/bin/env bash
# The sanitizer run: a second build tree with AddressSanitizer and
# UndefinedBehaviorSanitizer, the unit tests in it, a 2000-frame headless run
# of the whole scene (50 fish, bubbles, flakes) through the snapshot tool, and
# runs of the scene with every setting at the extremes of its range.
# Any sanitizer report fails. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh --test
source scripts/lib.sh
BUILD_DIR=${SANITIZE_BUILD_DIR:-build-sanitize}

BUILD_OPTIONS=(-DVORNARIUM_SANITIZE=ON)
build vornarium_unit_tests vornarium-snapshot

# Leaks inside the system's GL, font and sound libraries are theirs, not ours.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitize.supp:print_suppressions=0

use_private_xdg_directories
start_pulseaudio
failed=0
# The 100 000-frame run is left to the plain build: under the sanitizers it
# takes too long, and the 2000-frame scene run below covers the same code.
ctest --test-dir "$BUILD_DIR" -L unit -E '^LongRun\.' --output-on-failure -j "$(parallel_jobs)" "$@" || failed=1

# The whole scene for 2000 frames, with the settings the state dump tests use.
mkdir -m 0700 "$XDG_CONFIG_HOME/vornarium"
cp tests/data/dump-settings.ini "$XDG_CONFIG_HOME/vornarium/VornaSet.ini"
log="$BUILD_DIR/sanitize-scene.log"
status=0
"$BUILD_DIR/vornarium-snapshot" --frames 2000 --width 320 --height 180 \
    --out "$BUILD_DIR/sanitize-scene.png" --dump "$BUILD_DIR/sanitize-scene.txt" 2>"$log" || status=$?
if ((status != 0)) || grep -qE 'Sanitizer|runtime error' "$log"; then
    cat "$log" >&2
    echo "The sanitizer run of the scene failed (exit status $status)" >&2
    exit 1
fi
echo "2000 frames of the whole scene ran clean under the sanitizers"

# Extreme values from a hand-edited file: every key at once at each end of
# the int range and beyond, the camera set by hand so that its values count.
# (The unit test ExtremeSettings, run above, goes through them key by key.)
for value in -2147483648 2147483647 -99999999999999999999 99999999999999999999; do
    sed -E "s/=.*/=$value/; s/^CHECK VIEWS=.*/CHECK VIEWS=0/" tests/data/dump-settings.ini \
        >"$XDG_CONFIG_HOME/vornarium/VornaSet.ini"
    status=0
    "$BUILD_DIR/vornarium-snapshot" --frames 20 --width 64 --height 48 --out "$BUILD_DIR/sanitize-extreme.png" \
        2>"$log" || status=$?
    if ((status != 0)) || grep -qE 'Sanitizer|runtime error' "$log"; then
        cat "$log" >&2
        echo "The sanitizer run with every key at $value failed (exit status $status)" >&2
        exit 1
    fi
done
echo "Every key at the extremes of its range ran clean under the sanitizers"
if ((failed)); then
    echo "Unit tests failed in the sanitizer build" >&2
    exit 1
fi
