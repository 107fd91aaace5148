#!/usr/bin/env bash
# Resident memory of the real windowed program, full screen on an Xvfb of
# the given size, after it has run for a minute: the resident set as the
# kernel counts it (/proc/PID/status), split into the heap and other
# anonymous memory, mapped files (libraries) and shared memory (the X
# server's image of the frame). The programs given run side by side, each
# on an X server of its own and with private configuration folders, so that
# all see the same load; with a reference (a build of an older commit) the
# first program's share of the reference's resident set is printed beside
# the goal.
#
#   bash bench/window_memory.sh [--size WxH] [--seconds S] [--goal SHARE] [PROGRAM [REFERENCE...]]
#
# For example, against a build of an older commit in a scratch work tree:
#   git worktree add /tmp/vornarium-base COMMIT && cmake -S /tmp/vornarium-base -B /tmp/vornarium-base/build \
#       -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build /tmp/vornarium-base/build --target vornarium
#   bash bench/window_memory.sh build/vornarium /tmp/vornarium-base/build/vornarium
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
SIZE=1920x1080
SECONDS_RUN=60
GOAL=0.75
while (($#)); do
    case $1 in
    --size) SIZE=$2; shift 2 ;;
    --seconds) SECONDS_RUN=$2; shift 2 ;;
    --goal) GOAL=$2; shift 2 ;;
    *) break ;;
    esac
done
PROGRAMS=("$@")
if ((${#PROGRAMS[@]} == 0)); then
    build vornarium >/dev/null
    PROGRAMS=("$BUILD_DIR/vornarium")
fi
export SDL_AUDIODRIVER=dummy # the same for every program: no sound server in the measurement

# Starts program $1 on an X server of its own; leaves "xvfb-pid program-pid" in file $2.
start() {
    local program=$1 pids=$2 home numberFile
    home=$(mktemp -d)
    SCRATCH_DIRS+=("$home")
    mkdir -m 0700 "$home/runtime" "$home/config" "$home/cache"
    numberFile="$home/display"
    Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp -noreset 3>"$numberFile" 2>/dev/null &
    local xvfb=$!
    STARTED_PIDS+=("$xvfb")
    for _ in $(seq 100); do [ -s "$numberFile" ] && break; sleep 0.1; done
    [ -s "$numberFile" ] || { echo "Xvfb did not start" >&2; exit 1; }
    XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        DISPLAY=":$(head -n1 "$numberFile")" "$program" >/dev/null 2>&1 &
    local aquarium=$!
    STARTED_PIDS+=("$aquarium")
    echo "$xvfb $aquarium" >"$pids"
}

# Prints "resident heap other-anonymous files shmem" in MiB for process $1:
# the totals as the kernel counts them (/proc/PID/status), the heap from
# its mapping in /proc/PID/smaps.
resident() {
    local heap
    heap=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {inHeap = ($6 == "[heap]")} inHeap && /^Rss:/ {kb += $2} END {print kb + 0}' \
        "/proc/$1/smaps")
    awk -v heap="$heap" '
        /^VmRSS:/ {rss = $2} /^RssAnon:/ {anon = $2} /^RssFile:/ {file = $2} /^RssShmem:/ {shmem = $2}
        END {printf "%.1f %.1f %.1f %.1f %.1f\n", rss / 1024, heap / 1024, (anon - heap) / 1024, file / 1024,
            shmem / 1024}' "/proc/$1/status"
}

declare -A pidFiles results
for program in "${PROGRAMS[@]}"; do
    pidFiles[$program]=$(mktemp)
    SCRATCH_DIRS+=("${pidFiles[$program]}")
    start "$program" "${pidFiles[$program]}"
done
sleep "$SECONDS_RUN" # the measurement is what a minute of running leaves
for program in "${PROGRAMS[@]}"; do
    read -r _ aquarium <"${pidFiles[$program]}"
    if kill -0 "$aquarium" 2>/dev/null; then
        results[$program]=$(resident "$aquarium")
    else
        results[$program]="ended - - - -"
    fi
done

echo "Resident memory of the windowed program, full screen at $SIZE, after $SECONDS_RUN s, side by side (MiB)"
printf '  %-44s %8s %8s %8s %8s %8s\n' program resident heap "anon" files shmem
for program in "${PROGRAMS[@]}"; do
    # shellcheck disable=SC2086
    printf '  %-44s %8s %8s %8s %8s %8s\n' "$program" ${results[$program]}
done
if ((${#PROGRAMS[@]} > 1)); then
    read -r measured _ <<<"${results[${PROGRAMS[0]}]}"
    read -r reference _ <<<"${results[${PROGRAMS[1]}]}"
    awk -v m="$measured" -v r="$reference" -v goal="$GOAL" 'BEGIN {
        if (m + 0 <= 0 || r + 0 <= 0) { print "  share of the reference: no figure"; exit }
        share = m / r
        printf "  share of the reference: %.3f (goal: at most %.2f, %.1f MiB): %s\n", share, goal, goal * r,
            share <= goal ? "met" : "missed" }'
fi
echo "  (load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg))"
