#!/usr/bin/env bash
# The include check passes on the source tree and fails on a tree where an
# include climbs, naming each one and no other.
set -euo pipefail
source_dir=$1
check=$source_dir/scripts/check-includes.sh
bash "$check" "$source_dir"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/platform/qt" "$scratch/assets" "$scratch/settings"
# Arrows that climb, in every spelling, and arrows that go down or sideways.
printf '#include "assets/UserPicture.h"\n' >"$scratch/platform/qt/Climbs.h"
printf '  #  include <settings/AquariumSettings.h>\n' >"$scratch/platform/Climbs.cpp"
printf '#include "../settings/AquariumSettings.h"\n' >"$scratch/assets/Climbs.cpp"
printf '#include "platform/Random.h"\n#include "assets/AssetStore.h"\n' >"$scratch/settings/Down.cpp"
printf '#include "platform/FileBytes.h"\n// #include "settings/x.h" in a comment\n' >"$scratch/assets/Down.h"
status=0
said=$(bash "$check" "$scratch" 2>&1) || status=$?
if ((status == 0)); then
    echo "the check passed a tree whose includes climb" >&2
    exit 1
fi
for climbing in platform/qt/Climbs.h platform/Climbs.cpp assets/Climbs.cpp; do
    grep -q "^$climbing:1:" <<<"$said" || {
        echo "the check did not name $climbing:" >&2
        echo "$said" >&2
        exit 1
    }
done
if grep -q "Down" <<<"$said"; then
    echo "the check named an include that goes down:" >&2
    echo "$said" >&2
    exit 1
fi
echo "The check names each climbing include and fails"
