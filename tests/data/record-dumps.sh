#!/bin/sh
# Records the scene dumps that the snapshot tests compare against: the state
# right after start-up and after 600 frames, with dump-settings.ini as the
# settings file. Run from the source tree with the build directory as $1,
# only when a change of behaviour is meant to change the recorded runs.
set -eu
build=${1:-build}
data=$(dirname "$0")
storage=$(mktemp -d)
trap 'rm -rf "$storage"' EXIT
for frames in 0 600; do
    rm -rf "$storage/vornarium"
    mkdir -m 700 "$storage/vornarium"
    cp "$data/dump-settings.ini" "$storage/vornarium/VornaSet.ini"
    XDG_CONFIG_HOME=$storage "$build/vornarium-snapshot" --frames $frames --width 160 --height 120 \
        --dump "$data/dump-$frames.txt"
done
