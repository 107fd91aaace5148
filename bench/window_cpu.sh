#!/usr/bin/env bash
# CPU per shown frame of the real windowed program, full screen on an Xvfb
# of the given size: the program's own CPU (all its threads) and the X
# server's, divided by the frames it swapped to the screen, after the
# start-up overlay. Further programs, such as an older build, run in turn
# with it, run by run and in alternating order, so that all see the same
# load. Prints the medians of RUNS runs.
#
#   bash bench/window_cpu.sh [--size WxH] [--seconds S] [--runs N] [PROGRAM...]
#
# Each program gets an X server of its own for every run and private
# configuration folders kept over its runs. The frames are counted by a
# preloaded library (bench/preload/FrameClock.cpp) that counts buffer swaps.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
SIZE=1920x1080
SECONDS_MEASURED=15
RUNS=5
while (($#)); do
    case $1 in
    --size) SIZE=$2; shift 2 ;;
    --seconds) SECONDS_MEASURED=$2; shift 2 ;;
    --runs) RUNS=$2; shift 2 ;;
    *) break ;;
    esac
done
PROGRAMS=("$@")
((${#PROGRAMS[@]})) || PROGRAMS=("$BUILD_DIR/vornarium")
build vornarium-frame-clock >/dev/null
SHIM=$PWD/$BUILD_DIR/libvornarium-frame-clock.so
TICK=$(getconf CLK_TCK)
export SDL_AUDIODRIVER=dummy # the same for every program: no sound server in the measurement

# CPU of a process in milliseconds, all its threads, from /proc.
cpu_ms() { awk -v t="$TICK" '{print ($14 + $15) * 1000 / t}' "/proc/$1/stat"; }
main_ms() { awk '{print $1 / 1e6}' "/proc/$1/task/$1/schedstat"; } # the thread that draws
swaps() {
    local n
    n=$(od -An -t u8 "$1" 2>/dev/null | tr -d ' ')
    echo "${n:-0}"
}
median() { sort -n | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

declare -A homes results
for program in "${PROGRAMS[@]}"; do
    homes[$program]=$(mktemp -d)
    SCRATCH_DIRS+=("${homes[$program]}")
    mkdir -m 0700 "${homes[$program]}/runtime" "${homes[$program]}/config" "${homes[$program]}/cache"
done

# One run: prints "cpu-per-frame main-thread-cpu-per-frame server-cpu-per-frame frames-per-second".
measure() {
    local program=$1 home=$2 numberFile counter xvfb aquarium
    numberFile=$(mktemp)
    counter=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp -noreset 3>"$numberFile" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$numberFile" ] && break; sleep 0.1; done
    local display=":$(head -n1 "$numberFile")"
    XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache DISPLAY=$display \
        VORNARIUM_SWAP_COUNT_FILE=$counter LD_PRELOAD=$SHIM "$program" >/dev/null 2>&1 &
    aquarium=$!
    # Past the start-up and the overlay's 100 frames, within a minute.
    for _ in $(seq 600); do (($(swaps "$counter") >= 150)) && break; sleep 0.1; done
    local f0 c0 m0 x0 t0 f1 c1 m1 x1 t1
    f0=$(swaps "$counter") c0=$(cpu_ms $aquarium) m0=$(main_ms $aquarium) x0=$(cpu_ms $xvfb) t0=$(date +%s.%N)
    sleep "$SECONDS_MEASURED"
    f1=$(swaps "$counter") c1=$(cpu_ms $aquarium) m1=$(main_ms $aquarium) x1=$(cpu_ms $xvfb) t1=$(date +%s.%N)
    kill $aquarium $xvfb 2>/dev/null || true
    wait $aquarium $xvfb 2>/dev/null || true
    rm -f "$numberFile" "$counter"
    awk -v f="$((f1 - f0))" -v c="$c0 $c1" -v m="$m0 $m1" -v x="$x0 $x1" -v t="$t0 $t1" 'BEGIN {
        split(c, cc, " "); split(m, mm, " "); split(x, xx, " "); split(t, tt, " ");
        if (f <= 0) { print "nan nan nan 0"; exit }
        printf "%.2f %.2f %.2f %.1f\n", (cc[2] - cc[1]) / f, (mm[2] - mm[1]) / f, (xx[2] - xx[1]) / f,
            f / (tt[2] - tt[1]) }'
}

for run in $(seq "$RUNS"); do
    order=("${PROGRAMS[@]}")
    if ((run % 2 == 0)); then
        mapfile -t order < <(printf '%s\n' "${PROGRAMS[@]}" | tac)
    fi
    for program in "${order[@]}"; do
        results[$program]+="$(measure "$program" "${homes[$program]}")"$'\n'
    done
done

echo "CPU per shown frame, windowed, full screen at $SIZE, $SECONDS_MEASURED s after the overlay, median of $RUNS runs"
printf '  %-44s %12s %12s %12s %6s\n' program "program ms" "main thread" "X server ms" fps
for program in "${PROGRAMS[@]}"; do
    printf '  %-44s %12s %12s %12s %6s\n' "$program" \
        "$(awk 'NF {print $1}' <<<"${results[$program]}" | median)" \
        "$(awk 'NF {print $2}' <<<"${results[$program]}" | median)" \
        "$(awk 'NF {print $3}' <<<"${results[$program]}" | median)" \
        "$(awk 'NF {print $4}' <<<"${results[$program]}" | median)"
done
echo "  (load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg))"
