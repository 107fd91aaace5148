#!/usr/bin/env bash
# The program starts without FFmpeg: no FFmpeg library is among the libraries
# the loader maps for it, while the music decoder module does link them.
# Arguments: the program, the module.
set -euo pipefail
program=${1:?usage: $0 PROGRAM MODULE}
module=${2:?usage: $0 PROGRAM MODULE}
ffmpeg='lib(avformat|avcodec|swresample|avutil)\.so'
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

libraries=$(ldd "$program")
! grep -q 'not found' <<<"$libraries" || fail "the program misses libraries: $libraries"
! grep -E "$ffmpeg" <<<"$libraries" || fail "the program loads FFmpeg at start"
[ "$(readelf -d "$module" | grep -cE "NEEDED.*$ffmpeg")" = 4 ] || fail "the module does not link FFmpeg's four libraries"
echo "no_ffmpeg_at_start: ok ($(wc -l <<<"$libraries") libraries at start)"
