#!/usr/bin/env bash
# Every tracked C and C++ file is formatted as the root .clang-format says.
# Prints the first places that are not and the files they are in, and fails
# when there is one; `clang-format -i FILE` formats a file.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
    head -n 30 "$report" >&2
    echo "Not formatted (clang-format -i to fix):" \
        "$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error:' "$report" | cut -d: -f1 | sort -u | tr '\n' ' ')" >&2
    exit 1
fi
echo "${#files[@]} C and C++ files formatted as .clang-format says"
