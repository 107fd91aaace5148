#!/usr/bin/env bash
# The fish model's tables in fish/ are what their generator writes: runs
# tools/fishmesh/generate_fish_tables.py into a scratch folder and compares.
# A hand edit of the tables, or a change to the generator whose output was
# not committed, fails with the difference.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 tools/fishmesh/generate_fish_tables.py --out "$scratch" >/dev/null
status=0
for table in FishTables.h FishTables.cpp; do
    if ! diff -u "fish/$table" "$scratch/$table" >"$scratch/$table.diff"; then
        head -n 40 "$scratch/$table.diff" >&2
        echo "fish/$table differs from what tools/fishmesh/generate_fish_tables.py writes" >&2
        status=1
    fi
done
if ((status == 0)); then
    echo "The fish tables are what their generator writes"
fi
exit "$status"
