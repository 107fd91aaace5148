# Shared by the scripts: building, and the X server and sound server that
# running and testing need where the machine has none. Source it from the
# repository root.

BUILD_DIR=${BUILD_DIR:-build}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# Debug information names the build folder; without this every work tree of
# the checkout would miss the cache the others filled.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# Extra options for the first configure of the build tree (a sanitizer, the
# fuzzers); the scripts with trees of their own set them.
BUILD_OPTIONS=()

# How many jobs run side by side, building or testing: one per core, as
# many as the available memory holds at 1 GiB each (a compile of the largest
# sources under the sanitizers peaks near 750 MiB), at least one.
# VORNARIUM_JOBS gives the number outright (a machine shared with other work).
parallel_jobs() {
    if [ -n "${VORNARIUM_JOBS:-}" ]; then
        echo "$VORNARIUM_JOBS"
        return
    fi
    local jobs cores
    cores=$(nproc)
    jobs=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
    if ((jobs > cores)); then jobs=$cores; fi
    if ((jobs < 1)); then jobs=1; fi
    echo "$jobs"
}

# Configures the build tree once and builds the given targets (all without
# any). With VORNARIUM_WERROR=ON in the environment (CI) every warning is an
# error, in a tree configured before as well.
build() {
    local options=("${BUILD_OPTIONS[@]}")
    if [ -n "${VORNARIUM_WERROR:-}" ]; then
        options+=(-DVORNARIUM_WERROR="$VORNARIUM_WERROR")
    fi
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
    elif [ -n "${VORNARIUM_WERROR:-}" ]; then
        cmake -S . -B "$BUILD_DIR" -DVORNARIUM_WERROR="$VORNARIUM_WERROR" >/dev/null
    fi
    local jobs
    jobs=$(parallel_jobs)
    if (($# == 0)); then
        cmake --build "$BUILD_DIR" -j "$jobs"
    else
        cmake --build "$BUILD_DIR" -j "$jobs" --target "$@"
    fi
}

# Processes this script started, ended on exit, and directories it made,
# removed then.
STARTED_PIDS=()
SCRATCH_DIRS=()
stop_started() {
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${STARTED_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "${SCRATCH_DIRS[@]}"
}
trap stop_started EXIT

# Starts Xvfb on a free display (1920x1080, 24 bits) and exports DISPLAY.
start_xvfb() {
    local numberFile
    numberFile=$(mktemp)
    # -noreset: without it the server resets whenever its last client goes,
    # and a program that connects during the reset is refused.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$numberFile" 2>/dev/null &
    STARTED_PIDS+=($!)
    local tries
    for tries in $(seq 100); do
        if [ -s "$numberFile" ]; then break; fi
        sleep 0.1
    done
    if [ ! -s "$numberFile" ]; then
        echo "Xvfb did not start" >&2
        rm -f "$numberFile"
        return 1
    fi
    export DISPLAY=":$(head -n1 "$numberFile")"
    rm -f "$numberFile"
    # The server answers a client before the tests' first program starts.
    for tries in $(seq 100); do
        if xdpyinfo >/dev/null 2>&1; then break; fi
        sleep 0.1
    done
    echo "Started Xvfb on $DISPLAY"
}

# Gives programs their own runtime and configuration directories, so that
# nothing touches the real ones.
use_private_xdg_directories() {
    local root
    root=$(mktemp -d)
    SCRATCH_DIRS+=("$root")
    mkdir -m 0700 "$root/runtime" "$root/config" "$root/cache"
    export XDG_RUNTIME_DIR="$root/runtime" XDG_CONFIG_HOME="$root/config" XDG_CACHE_HOME="$root/cache"
}

# Starts a PulseAudio server with a null sink unless one answers already;
# without one, SDL plays to its dummy driver.
start_pulseaudio() {
    if pactl info >/dev/null 2>&1; then
        return 0
    fi
    if command -v pulseaudio >/dev/null; then
        pulseaudio --daemonize=no --exit-idle-time=-1 --log-target=stderr --log-level=error 2>/dev/null &
        STARTED_PIDS+=($!)
        local tries
        for tries in $(seq 50); do
            if pactl info >/dev/null 2>&1; then
                pactl load-module module-null-sink sink_name=vornarium_null >/dev/null 2>&1 || true
                pactl set-default-sink vornarium_null >/dev/null 2>&1 || true
                echo "Started PulseAudio with a null sink"
                return 0
            fi
            sleep 0.1
        done
    fi
    echo "No PulseAudio server: sound goes to SDL's dummy driver"
    export SDL_AUDIODRIVER=dummy
}
