#!/usr/bin/env bash
# Includes go down, never up: nothing in platform/ includes from assets/ or
# settings/, and nothing in assets/ from settings/ (the application hands
# the lower folders what they need from the higher ones). Prints every
# include that climbs and fails when there is one. The argument is the
# source tree (default: the checkout this script is in).
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

status=0
# forbid FOLDER HIGHER...: no source under FOLDER includes from a HIGHER folder.
forbid() {
    local folder=$1
    shift
    local higher
    higher=$(IFS='|' && echo "$*")
    local found
    # Quoted or angled, from the tree's root or climbing with ../ first.
    found=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cpp' --include='*.cc' \
        "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\.\./)*($higher)/" "$folder" || true)
    if [ -n "$found" ]; then
        echo "$found" | sed "s|\$|    <- $folder/ includes nothing from ${higher//|/\/ or }/|" >&2
        status=1
    fi
}
forbid platform assets settings
forbid assets settings
if ((status)); then
    echo "Includes climb: move what they need down, or hand it over from the application" >&2
else
    echo "Every include goes down"
fi
exit "$status"
