# Helpers for the end-to-end scripts: the real program under the X server
# in $DISPLAY, with XDG directories of its own. Source it; $1 of the script
# is the build directory.

set -euo pipefail
BUILD=${1:?usage: $0 BUILD_DIR}
PROGRAM="$BUILD/vornarium"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set" >&2; exit 1; }

SCRATCH=$(mktemp -d)
mkdir -m 0700 "$SCRATCH/runtime" "$SCRATCH/config"
export XDG_RUNTIME_DIR="$SCRATCH/runtime" XDG_CONFIG_HOME="$SCRATCH/config"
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

# Waits up to $2 seconds (default 60) for a top-level window called $1 and prints its id.
wait_for_window() {
    local name=$1 seconds=${2:-60} id tries
    for tries in $(seq $((seconds * 10))); do
        id=$(top_level_windows "$name" | head -n1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds (default 20) for process $1, a child of this shell,
# to end and leaves its exit code in ENDED_CODE ("running" when it did not
# end). Call it in the script's own shell, not in $(...): a subshell cannot
# collect the exit code of its parent's child.
wait_until_ended() {
    local pid=$1 seconds=${2:-20} tries
    ENDED_CODE=running
    for tries in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            ENDED_CODE=0
            wait "$pid" || ENDED_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Sends key $1 to whatever has the keyboard focus.
press() {
    xdotool key --clearmodifiers "$1"
}

# Presses key $1 once a second until window $2 is gone (up to 20 times): a
# window that has just appeared may not have the keyboard focus yet.
press_until_closed() {
    local key=$1 window=$2 tries
    for tries in $(seq 20); do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        press "$key"
        sleep 1
    done
    return 1
}

# Waits up to $2 seconds (default 60) for file $1 to exist.
wait_for_file() {
    local tries
    for tries in $(seq $((${2:-60} * 10))); do
        [ -e "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
