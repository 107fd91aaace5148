#!/usr/bin/env bash
# The fuzzers for a bounded time each (default 60 s; FUZZ_SECONDS changes
# it): the BMP readers and the settings file parser, built with clang's
# libFuzzer and the sanitizers in a build tree of their own. A crash, a
# sanitizer report or a broken check fails the run and leaves the input
# that caused it in the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
source scripts/lib.sh
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
BUILD_OPTIONS=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORNARIUM_FUZZ=ON)
build vornarium-bitmap-fuzz vornarium-settings-fuzz

# Seeds: a settings file and a few small pictures of each depth.
seeds=$(mktemp -d)
SCRATCH_DIRS+=("$seeds")
mkdir "$seeds/bitmap" "$seeds/settings"
cp tests/data/dump-settings.ini "$seeds/settings/"
convert -seed 1 -size 16x2 plasma:fractal -colors 32 -type Palette -compress None "BMP3:$seeds/bitmap/8.bmp"
convert -size 5x3 gradient:red-blue -type TrueColor "BMP3:$seeds/bitmap/24.bmp"
convert -size 5x3 gradient:red-blue -alpha on -define bmp3:alpha=true "BMP3:$seeds/bitmap/32.bmp"

failed=0
for target in bitmap settings; do
    echo "Fuzzing the $target parser for $SECONDS_EACH s"
    "$BUILD_DIR/vornarium-$target-fuzz" -max_total_time="$SECONDS_EACH" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$BUILD_DIR/$target-" "$seeds/$target" >"$BUILD_DIR/fuzz-$target.log" 2>&1 || {
        failed=1
        tail -n 40 "$BUILD_DIR/fuzz-$target.log" >&2
        echo "The $target fuzzer failed; inputs in $BUILD_DIR/$target-*" >&2
    }
    grep -E '^stat::number_of_executed_units' "$BUILD_DIR/fuzz-$target.log" || true
done
exit "$failed"
