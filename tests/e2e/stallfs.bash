# A mount that stops answering on demand, for the end-to-end scripts: a
# read-only FUSE mirror of a folder (build/vornarium-stallfs) whose open,
# read and stat (getattr) of chosen names hang until released. Source it
# after common.bash:
#
#     stallfs_mount "$SCRATCH/files" "$SCRATCH/mnt"   # mirror files at mnt
#     stallfs_hang first.png open                      # open of first.png hangs
#     stallfs_wait_hung first.png open                 # ... and has been reached
#     stallfs_hanging first.png open                   # ... and still hangs
#     stallfs_release first.png open                   # or stallfs_release: all
#     stallfs_unmount "$SCRATCH/mnt"
#
# A NAME is a path inside the mount (/a/b.png), a plain name that matches in
# every folder (b.png), or * (every name but the mount's root). The hangs of
# every mount are shared. At the script's end every hang is released and
# every mount unmounted before the scratch folder goes, so no process stays
# stuck in a mount.

STALLFS="$BUILD/vornarium-stallfs"
STALLFS_CONTROL="$SCRATCH/stallfs.control"
STALLFS_LOG="$SCRATCH/stallfs.log"
STALLFS_MOUNTS=()
STALLFS_PIDS=()
: >"$STALLFS_CONTROL"
: >"$STALLFS_LOG"

stallfs_mounted() {
    grep -q " $(realpath "$1") fuse" /proc/self/mounts
}

# Mirrors folder $1 at the mount point $2 (made when missing).
stallfs_mount() {
    command -v fusermount3 >/dev/null || fail "fusermount3 is missing (package fuse3)"
    [ -e /dev/fuse ] || fail "/dev/fuse is missing"
    mkdir -p "$2"
    "$STALLFS" "$1" "$2" "$STALLFS_CONTROL" "$STALLFS_LOG" >>"$SCRATCH/stallfs.out" 2>&1 &
    STALLFS_PIDS+=($!)
    STALLFS_MOUNTS+=("$(realpath "$2")")
    poll 10 0.05 stallfs_mounted "$2" || fail "stallfs did not mount $2: $(cat "$SCRATCH/stallfs.out")"
}

# Makes operation $2 (open, read or getattr) of name $1 hang.
stallfs_hang() {
    case "$2" in open | read | getattr) ;; *) fail "stallfs_hang: unknown operation $2" ;; esac
    echo "$2 $1" >>"$STALLFS_CONTROL"
}

# Releases the hang of operation $2 of name $1; with no arguments, every hang.
stallfs_release() {
    if (($# == 0)); then
        : >"$STALLFS_CONTROL"
    else
        grep -vxF -- "$2 $1" "$STALLFS_CONTROL" >"$STALLFS_CONTROL.new" || true
        mv -f "$STALLFS_CONTROL.new" "$STALLFS_CONTROL"
    fi
}

stallfs_was_hung() {
    (($(stallfs_count "$1" "$2") > 0))
}

# How many hangs of operation $2 of name $1 have started (with $3 "end ":
# ended).
stallfs_count() {
    local name=$1 op=$2 prefix=${3:-}
    if [[ $name == /* ]]; then
        grep -cxF -- "$prefix$op $name" "$STALLFS_LOG" || true
    else
        grep -cE -- "^$prefix$op (.*/)?$(printf '%s' "$name" | sed 's/[][\.*^$]/\\&/g')\$" "$STALLFS_LOG" || true
    fi
}

# True while a hang of operation $2 of name $1 has started and not ended.
stallfs_hanging() {
    (($(stallfs_count "$1" "$2") > $(stallfs_count "$1" "$2" "end ")))
}

# Waits up to $3 seconds (default 20) until operation $2 of name $1 has
# started to hang at least once.
stallfs_wait_hung() {
    poll "${3:-20}" 0.05 stallfs_was_hung "$1" "$2"
}

# Releases every hang and unmounts $1; ends its daemon when the unmount is
# refused for long.
stallfs_unmount() {
    local mount i n pid
    mount=$(realpath "$1")
    stallfs_release
    for ((i = 0; i < 50; i++)); do
        stallfs_mounted "$mount" || break
        fusermount3 -u "$mount" 2>/dev/null && break
        sleep 0.1
    done
    if stallfs_mounted "$mount"; then
        # Something still holds it: end the daemon (which fails every hang
        # with EIO) and detach the mount.
        for i in "${!STALLFS_MOUNTS[@]}"; do
            [ "${STALLFS_MOUNTS[$i]}" = "$mount" ] && kill "${STALLFS_PIDS[$i]}" 2>/dev/null
        done
        fusermount3 -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
    fi
    for i in "${!STALLFS_MOUNTS[@]}"; do
        if [ "${STALLFS_MOUNTS[$i]}" = "$mount" ]; then
            pid=${STALLFS_PIDS[$i]}
            for ((n = 0; n < 50; n++)); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -9 "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            unset 'STALLFS_MOUNTS[i]' 'STALLFS_PIDS[i]'
        fi
    done
}

stallfs_cleanup() {
    local pid mount
    stallfs_release
    # The programs first, so that none holds a mount.
    for pid in "${STARTED[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    for pid in "${STARTED[@]}"; do wait "$pid" 2>/dev/null || true; done
    for mount in "${STALLFS_MOUNTS[@]}"; do stallfs_unmount "$mount"; done
}
trap 'stallfs_cleanup; cleanup' EXIT
