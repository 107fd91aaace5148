# Helpers for the end-to-end scripts: the real program under the X server
# in $DISPLAY, with XDG directories of its own. Source it; $1 of the script
# is the build directory.

set -euo pipefail
BUILD=${1:?usage: $0 BUILD_DIR}
PROGRAM="$BUILD/vornarium"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set" >&2; exit 1; }
# The program speaks English whatever the session's language (a script that
# wants another language sets it for the program alone).
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8

SCRATCH=$(mktemp -d)
mkdir -m 0700 "$SCRATCH/runtime" "$SCRATCH/config" "$SCRATCH/cache"
export XDG_RUNTIME_DIR="$SCRATCH/runtime" XDG_CONFIG_HOME="$SCRATCH/config" XDG_CACHE_HOME="$SCRATCH/cache"
STORAGE="$XDG_CONFIG_HOME/vornarium"
LOCKS="$XDG_RUNTIME_DIR/vornarium"

STARTED=()
cleanup() {
    local pid
    for pid in "${STARTED[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    for pid in "${STARTED[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$SCRATCH"
}
trap cleanup EXIT
trap "exit 1" TERM INT HUP PIPE

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the program in the background; its pid is in $! afterwards.
start_aquarium() {
    "$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
    STARTED+=($!)
}

# Prints the ids of the mapped top-level windows called exactly $1 (Qt
# also names an unmapped helper window after the program).
top_level_windows() {
    local id
    for id in $(xdotool search --maxdepth 1 --name "^$1\$" 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$id"
        fi
    done
}

# Every wait of a script ends by this deadline, E2E_BUDGET seconds after the
# script started (ctest passes a budget that leaves room inside the test's
# limit): a wait that runs out fails the script with its own message.
DEADLINE=$((SECONDS + ${E2E_BUDGET:-180}))

# The smaller of $1 seconds and what is left before the deadline.
budget() {
    local left=$((DEADLINE - SECONDS))
    ((left < 0)) && left=0
    echo $(($1 < left ? $1 : left))
}

# Runs the command "${@:3}" every $2 seconds until it succeeds, for up to $1
# seconds (and never past the deadline). Fails when the time runs out.
poll() {
    local end=$((SECONDS + $(budget "$1"))) interval=$2
    shift 2
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep "$interval"
    done
}

# Prints the id of the first mapped top-level window called $1; fails if none.
first_window() {
    local id
    id=$(top_level_windows "$1" | head -n1)
    [ -n "$id" ] && echo "$id"
}

# Waits up to $2 seconds (default 60) for a top-level window called $1 and prints its id.
wait_for_window() {
    poll "${2:-60}" 0.1 first_window "$1"
}

not_running() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits up to $2 seconds (default 20) for process $1, a child of this shell,
# to end and leaves its exit code in ENDED_CODE ("running" when it did not
# end). Call it in the script's own shell, not in $(...): a subshell cannot
# collect the exit code of its parent's child.
wait_until_ended() {
    ENDED_CODE=running
    poll "${2:-20}" 0.1 not_running "$1" || return 1
    ENDED_CODE=0
    wait "$1" || ENDED_CODE=$?
}

# Sends key $1 to whatever has the keyboard focus.
press() {
    xdotool key --clearmodifiers "$1"
}

# Succeeds when window $2 is gone; otherwise gives it the keyboard focus,
# presses key $1 and fails. (A key meant for a dialog that reaches the
# aquarium instead would end the program: Escape there means Exit.)
closed_or_press() {
    xwininfo -id "$2" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    timeout 2 xdotool windowfocus --sync "$2" 2>/dev/null || true
    press "$1"
    return 1
}

# Presses key $1 once a second until window $2 is gone (up to 20 s): a window
# that has just appeared may not have the keyboard focus yet.
press_until_closed() {
    poll 20 1 closed_or_press "$1" "$2"
}

# Waits up to $2 seconds (default 60) for file $1 to exist.
wait_for_file() {
    poll "${2:-60}" 0.1 test -e "$1"
}

# Runs the program $1 (with arguments "${@:2}") for up to 20 seconds, within
# the deadline; its exit code is the function's (124 when it ran out).
run_limited() {
    local seconds
    seconds=$(budget 20)
    timeout "$((seconds > 0 ? seconds : 1))" "$@"
}

# Succeeds when every rectangle given (WxH+X+Y) shows a picture, not one
# flat colour, that changes within half a second; otherwise names the first
# one that does not in $STILL. Screenshots as PPM: PNG is slow to write.
moving() {
    import -window root "$SCRATCH/a.ppm" 2>/dev/null || return 1
    sleep 0.5
    import -window root "$SCRATCH/b.ppm" 2>/dev/null || return 1
    local rect spread differing
    for rect in "$@"; do
        STILL=$rect
        convert "$SCRATCH/a.ppm" -crop "$rect" +repage -scale 25% "$SCRATCH/ra.ppm"
        convert "$SCRATCH/b.ppm" -crop "$rect" +repage -scale 25% "$SCRATCH/rb.ppm"
        spread=$(convert "$SCRATCH/ra.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
        # compare prints the count of differing pixels, possibly as 1.2e+04
        differing=$(compare -metric AE "$SCRATCH/ra.ppm" "$SCRATCH/rb.ppm" null: 2>&1 >/dev/null || true)
        ((spread > 20)) && awk -v n="${differing%% *}" 'BEGIN { exit !(n + 0 > 100) }' || return 1
    done
}

# Starts an X server of its own (1280 x 720, no window manager) and points
# DISPLAY at it, for a test that kills it or needs it bare; its pid is in
# XPID. $1 tells the servers of one script apart.
start_own_x_server() {
    local number="$SCRATCH/display.$1"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$number" 2>"$SCRATCH/xvfb.log" &
    XPID=$!
    STARTED+=("$XPID")
    poll 20 0.1 test -s "$number" || fail "the X server did not start: $(cat "$SCRATCH/xvfb.log")"
    export DISPLAY=":$(cat "$number")"
}
