#!/usr/bin/env bash
# Time from the start of the real windowed program to its first picture of
# the tank on the screen (and to the mapping of its frame), as the X server
# sees it: the start-up watcher starts the program over a coloured cover and
# samples the screen about once a millisecond. Prints the median of RUNS
# runs (default 5). Further programs, such as an older build, run in turn
# with it, run by run, so that both see the same load.
#
#   bash bench/first_picture.sh [RUNS] [PROGRAM...]   (from the repository root)
#
# Uses $DISPLAY, or an Xvfb of its own at 1920x1080 when none is set, and
# private configuration folders (each run after the first finds its settings).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
RUNS=${1:-5}
shift || true
PROGRAMS=("$BUILD_DIR/vornarium" "$@")
build vornarium vornarium-start-watch >/dev/null
[ -n "${DISPLAY:-}" ] || start_xvfb >/dev/null
use_private_xdg_directories

median() {
    sort -n | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

declare -A mapped picture
for run in $(seq "$RUNS"); do
    for program in "${PROGRAMS[@]}"; do
        read -r _ m _ p _ < <("$BUILD_DIR/vornarium-start-watch" 60 "$program" 2>/dev/null || true)
        mapped[$program]+="$m "
        picture[$program]+="$p "
    done
done
echo "Start to the first picture of the tank on the screen, windowed, $(xdpyinfo | awk '/dimensions:/{print $2}'), median of $RUNS runs"
printf '  %-40s %12s %12s\n' program "mapped ms" "picture ms"
for program in "${PROGRAMS[@]}"; do
    printf '  %-40s %12s %12s\n' "$program" "$(tr ' ' '\n' <<<"${mapped[$program]}" | grep . | median)" \
        "$(tr ' ' '\n' <<<"${picture[$program]}" | grep . | median)"
done
echo "  (load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg))"
echo "Goal: the first picture at most 300 ms on an idle machine, and the frame mapped no sooner."
