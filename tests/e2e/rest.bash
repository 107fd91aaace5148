# Helpers for the scripts that watch a tank rest or slow down: its frames
# counted through the file the program writes them to
# ($VORNARIUM_FRAME_COUNT_FILE, here $FRAMES), a process's CPU time from
# /proc, and windows of vornarium-cover-window mapped over it. Source it
# after common.bash; a script whose program writes elsewhere sets FRAMES
# after sourcing.

FRAMES="$SCRATCH/frames"
COVER="$BUILD/vornarium-cover-window"

# The frames counted so far (0 before the first).
frames() {
    local count=0
    [ -s "$FRAMES" ] && count=$(tr -d ' \n' <"$FRAMES")
    echo "${count:-0}"
}
some_frames() { (($(frames) > 0)); }
now_ms() { date +%s%3N; }

# Succeeds when the count grows within $1 milliseconds.
draws_within() {
    local before end
    before=$(frames)
    end=$(($(now_ms) + $1))
    while (($(now_ms) < end)); do
        (($(frames) > before)) && return 0
        sleep 0.02
    done
    return 1
}

# Succeeds when the count stands still for a second from a frame drawn
# within $1 seconds from now at the latest.
rests_within() {
    local end last since current t
    end=$(($(now_ms) + $1 * 1000))
    last=$(frames)
    since=$(now_ms)
    for (( ; ; )); do
        sleep 0.05
        current=$(frames)
        t=$(now_ms)
        if [ "$current" != "$last" ]; then
            last=$current
            since=$t
            ((t <= end)) || return 1
        elif ((t - since >= 1000)); then
            return 0
        fi
    done
}

# Frames counted over the next $1 seconds.
counted_over() {
    local before
    before=$(frames)
    sleep "$1"
    echo $(($(frames) - before))
}

# Seconds of CPU (user and system) process $1 used so far.
cpu_seconds() {
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f\n", ($14 + $15) / hz }' "/proc/$1/stat"
}

# Seconds of CPU process $1 uses over the next $2 seconds.
cpu_over() {
    local before after
    before=$(cpu_seconds "$1")
    sleep "$2"
    after=$(cpu_seconds "$1")
    awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f\n", a - b }'
}

# Frames drawn and CPU seconds used by process $1 over the next $2 seconds,
# as "FRAMES SECONDS".
measure() {
    local frames_before cpu_before
    frames_before=$(frames)
    cpu_before=$(cpu_seconds "$1")
    sleep "$2"
    echo "$(($(frames) - frames_before)) $(awk -v a="$(cpu_seconds "$1")" -v b="$cpu_before" 'BEGIN { printf "%.2f", a - b }')"
}

# Starts vornarium-cover-window $1 (full, half, see-through or a geometry
# WxH+X+Y), waits until it has mapped and leaves its pid in $cover.
map_cover() {
    rm -f "$SCRATCH/cover.out"
    "$COVER" "$1" >"$SCRATCH/cover.out" 2>&1 &
    cover=$!
    STARTED+=("$cover")
    poll 10 0.05 test -s "$SCRATCH/cover.out" || fail "the cover window $1 did not map"
}

# Ends the cover window and waits until the window manager has let it go
# (its focus goes back to the aquarium then, which must not happen after
# the next cover has come).
unmap_cover() {
    local id
    id=$(cat "$SCRATCH/cover.out")
    kill "$cover"
    wait "$cover" 2>/dev/null || true
    poll 10 0.05 not_listed "$id" || fail "the window manager still lists the cover window $id"
}
not_listed() { ! xprop -root _NET_CLIENT_LIST_STACKING | grep -qi "${1#0x}\b"; }
