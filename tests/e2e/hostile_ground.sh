#!/usr/bin/env bash
# Hostile set-ups: what the disk and the environment may hold, each run
# through the real program or the snapshot tool with a time limit. Every case
# checks the outcome (exit code and message), that nothing hung, and that the
# victim file or node is unchanged. Cases that need root (mounts, device
# nodes, files of another user) say why they are skipped elsewhere.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

BUILD=$(cd "$BUILD" && pwd) # every case runs in a folder of its own
PROGRAM="$BUILD/vornarium"
SNAPSHOT="$BUILD/vornarium-snapshot"
DATA="$(cd "$(dirname "$0")/../data" && pwd)"
MOUNTS=()
unmount_all() {
    local m
    for m in "${MOUNTS[@]}"; do umount "$m" 2>/dev/null || true; done
    cleanup
}
trap unmount_all EXIT

IS_ROOT=false
[ "$(id -u)" = 0 ] && IS_ROOT=true
PASSED=0

# HOSTILE_KEEP_GOING=1 runs every case and lists every failure (to see what
# an older build gets wrong) instead of stopping at the first.
FAILURES=0
if [ -n "${HOSTILE_KEEP_GOING:-}" ]; then
    fail() {
        echo "FAIL: $*" >&2
        FAILURES=$((FAILURES + 1))
    }
fi

# A case gets fresh configuration and runtime directories, and a working
# folder of its own as the current folder.
fresh_case() {
    local pid
    for pid in "${STARTED[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    CASE_FAILURES=$FAILURES
    CASE="$SCRATCH/case$((++CASE_NUMBER))"
    mkdir -p -m 0700 "$CASE/runtime" "$CASE/config/vornarium" "$CASE/work"
    export XDG_RUNTIME_DIR="$CASE/runtime" XDG_CONFIG_HOME="$CASE/config"
    STORAGE="$XDG_CONFIG_HOME/vornarium"
    SETTINGS="$STORAGE/VornaSet.ini"
    cd "$CASE/work"
}
CASE_NUMBER=0

skip() {
    echo "skipped $1: $2"
}

passed() {
    if ((FAILURES == CASE_FAILURES)); then
        echo "ok: $1"
        PASSED=$((PASSED + 1))
    fi
}

# Runs the snapshot tool for a few frames, at most 60 s; exit code in CODE,
# what it said in $CASE/said.
snapshot() {
    CODE=0
    timeout 60 "$SNAPSHOT" --frames 3 --width 64 --height 48 --out "$CASE/shot.png" >"$CASE/said" 2>&1 || CODE=$?
    [ "$CODE" != 124 ] || fail "$1: the snapshot tool hung"
}

# Runs the real program until it ends by itself, at most 60 s.
program_alone() {
    CODE=0
    timeout 60 "$PROGRAM" >"$CASE/said" 2>&1 || CODE=$?
    [ "$CODE" != 124 ] || fail "$1: the program hung"
}

said() {
    grep -qF -- "$1" "$CASE/said"
}

describe() { # type, size, inode, owner and mode of a path (stat options first)
    stat -c '%F %s %i %u:%g %a' "$@"
}

# --- read-only storage folder: a read-only mount as root, mode 0500 else ----
read_only_storage() {
    if $IS_ROOT; then
        mount -t tmpfs -o ro,size=1m tmpfs "$STORAGE" 2>/dev/null || return 1
        MOUNTS+=("$STORAGE")
    else
        chmod 0500 "$STORAGE"
    fi
}
# The built-in assets come from memory instead: the program runs (its tank
# drawn, one box saying that the settings cannot be saved) and the snapshot
# tool makes its picture, neither of them saying that anything failed.
for tool in program snapshot; do
    fresh_case
    if ! read_only_storage; then
        skip "read-only storage ($tool)" "no tmpfs mount allowed here"
        continue
    fi
    if [ $tool = program ]; then
        start_aquarium
        running=$!
        wait_for_window VornaFishScr >/dev/null || fail "read-only storage: no window; log: $(cat "$SCRATCH/aquarium.log")"
        wait_for_scene || fail "read-only storage: no tank drawn"
        kill -0 "$running" 2>/dev/null || fail "read-only storage: the program ended"
        ! grep -qF "cannot extract" "$SCRATCH/aquarium.log" || fail "read-only storage: said $(cat "$SCRATCH/aquarium.log")"
        kill "$running"
        wait_until_ended "$running" 20 || fail "read-only storage: SIGTERM did not end it"
    else
        snapshot "read-only storage"
        [ "$CODE" = 0 ] || fail "read-only storage ($tool): exit code $CODE; said: $(cat "$CASE/said")"
        ! said "cannot extract" || fail "read-only storage ($tool): said $(cat "$CASE/said")"
    fi
    passed "read-only storage ($tool)"
done

# --- the storage folder turns read-only while the program runs: the ambient
# sound, started again on a later tick, comes from memory and the program
# goes on ------------------------------------------------------------------
fresh_case
printf '[Custom Settings]\nOwnMusic=1\n' >"$SETTINGS" # the ambient sound waits for the music to go off
start_aquarium
running=$!
wait_for_window VornaFishScr >/dev/null || fail "later tick: no window; log: $(cat "$SCRATCH/aquarium.log")"
for tries in $(seq 600); do # start-up has loaded the settings, after the pictures
    grep -q '^QIPAONUM=' "$SETTINGS" && break
    sleep 0.1
done
sleep 1 # the bubble sprite is loaded and the music poll has read the switch
if read_only_storage; then
    # Music off with the music dialog's On/Off button (template 17,19 54x12),
    # so the ambient sound starts again.
    choose_menu_item 2 800 400 || fail "later tick: no menu" # "  Custom Music"
    dialog=$(wait_for_window "Custom Music - Vornarium 1.0" 20) || fail "later tick: no music dialog"
    read -r dx dy dw dh < <(window_geometry "$dialog")
    xdotool mousemove $((dx + 30 * dw / 317)) $((dy + 25 * dh / 151))
    sleep 0.3
    xdotool click 1
    sleep 2 # several music polls and ticks
    kill -0 "$running" 2>/dev/null || fail "later tick: the program ended; log: $(cat "$SCRATCH/aquarium.log")"
    ! grep -qF "cannot extract" "$SCRATCH/aquarium.log" || fail "later tick: said $(cat "$SCRATCH/aquarium.log")"
    passed "read-only storage on a later tick"
else
    skip "read-only storage on a later tick" "no tmpfs mount allowed here"
fi

# --- a FIFO, links to /dev/zero and to a device node stand at the settings path --
for setup in fifo zero node; do
    fresh_case
    case $setup in
    fifo) mkfifo "$SETTINGS" ;;
    zero) ln -s /dev/zero "$SETTINGS" ;;
    node)
        if ! $IS_ROOT; then
            skip "link to a device node" "mknod needs root"
            continue
        fi
        mknod "$CASE/node" c 1 3 # the test's own null device
        ln -s "$CASE/node" "$SETTINGS"
        ;;
    esac
    before=$(describe "$SETTINGS"; describe -L "$SETTINGS" 2>/dev/null || true)
    snapshot "$setup"
    [ "$CODE" = 0 ] || fail "$setup: exit code $CODE; said: $(cat "$CASE/said")"
    said "cannot read $SETTINGS: not a regular file; it is left as it is" || fail "$setup: said $(cat "$CASE/said")"
    [ "$(grep -c "$SETTINGS" "$CASE/said")" = 1 ] || fail "$setup: more than one line: $(cat "$CASE/said")"
    [ "$(describe "$SETTINGS"; describe -L "$SETTINGS" 2>/dev/null || true)" = "$before" ] ||
        fail "$setup: the settings path changed"
    [ $setup != node ] || [ "$(stat -c %F "$CASE/node")" = "character special file" ] || fail "the node was replaced"
    passed "settings path is a $setup"
done

# --- the storage path is a file: one message, files relative to the current folder --
fresh_case
rmdir "$STORAGE"
echo "not a folder" >"$STORAGE"
snapshot "storage is a file"
[ "$CODE" = 0 ] || fail "storage is a file: exit code $CODE; said: $(cat "$CASE/said")"
[ "$(grep -c 'Error Find TempPath.' "$CASE/said")" = 1 ] || fail "storage is a file: said $(cat "$CASE/said")"
[ "$(cat "$STORAGE")" = "not a folder" ] || fail "storage is a file: the file changed"
[ -f VornaSet.ini ] || fail "storage is a file: no settings in the current folder"
[ -z "$(find . -name '*.ad' -o -name '*.bmp' -o -name '*.wav' -o -name '.assets-*')" ] || fail "asset files left"
passed "storage path is a file"

# --- links planted at every extraction name, in the storage and the current folder --
for where in storage current; do
    fresh_case
    folder=$STORAGE
    if [ $where = current ]; then
        rmdir "$STORAGE"
        touch "$STORAGE" # no storage folder: the files go to the current folder
        folder=.
    fi
    mkdir "$CASE/victims"
    for name in BackGround0 DiXing Water GuangXian Particle1 Music $(printf 'fish%d ' $(seq 0 14)); do
        for suffix in ad bmp wav; do
            echo victim >"$CASE/victims/$name.$suffix"
            ln -s "$CASE/victims/$name.$suffix" "$folder/$name.$suffix"
        done
    done
    snapshot "planted links"
    [ "$CODE" = 0 ] || fail "planted links ($where): exit code $CODE; said: $(cat "$CASE/said")"
    [ -z "$(grep -Lx victim "$CASE"/victims/*)" ] || fail "planted links ($where): a victim was written"
    [ "$(find "$folder" -maxdepth 1 -type l | wc -l)" = 63 ] || fail "planted links ($where): a link went"
    passed "planted links in the $where folder"
done

# --- a root run over a file owned by another user keeps the owner -----------
fresh_case
if $IS_ROOT; then
    printf '[Aquarium Settings]\nFOGNONGDU=7\n' >"$SETTINGS" # missing keys make the load save
    chown 65534:65533 "$SETTINGS"
    chmod 0640 "$SETTINGS"
    snapshot "owner"
    [ "$CODE" = 0 ] || fail "owner: exit code $CODE"
    grep -q '^QIPAONUM=100$' "$SETTINGS" || fail "owner: the load did not save"
    [ "$(stat -c '%u:%g %a' "$SETTINGS")" = "65534:65533 640" ] ||
        fail "owner: now $(stat -c '%u:%g %a' "$SETTINGS")"
    passed "root run over another user's file"
else
    skip "root run over another user's file" "only root can give a file away"
fi

# --- a byte-order mark at the start is skipped and kept ---------------------
fresh_case
printf '\xef\xbb\xbf[Aquarium Settings]\r\nFOGNONGDU=7\r\n' >"$SETTINGS"
snapshot "BOM"
[ "$CODE" = 0 ] || fail "BOM: exit code $CODE"
[ "$(head -c 3 "$SETTINGS" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "BOM: the mark went"
[ "$(grep -c 'Aquarium Settings' "$SETTINGS")" = 1 ] || fail "BOM: a second section: $(cat "$SETTINGS")"
grep -q $'^FOGNONGDU=7\r$' "$SETTINGS" || fail "BOM: the value was lost"
passed "byte-order mark"

# --- every key at each extreme value at once (the unit table goes key by key) --
for value in -2147483648 2147483647 -99999999999999999999 99999999999999999999 garbage; do
    fresh_case
    # Every key of a full settings file, camera by hand so that its values count.
    sed -E "s/=.*/=$value/; s/^CHECK VIEWS=.*/CHECK VIEWS=0/" "$DATA/dump-settings.ini" >"$SETTINGS"
    snapshot "extreme $value"
    [ "$CODE" = 0 ] || fail "every key at $value: exit code $CODE; said: $(cat "$CASE/said")"
    passed "every key at $value"
done

# --- leftovers of a killed save go when the lock holder starts ----------------
fresh_case
printf '[Aquarium Settings]\n' >"$SETTINGS"
touch -d '-2 minutes' "$STORAGE/.VornaSet.ini.Ab12Cd"
mkdir "$STORAGE/.assets-Ef34Gh" && touch "$STORAGE/.assets-Ef34Gh/Music.wav"
touch -d '-2 minutes' "$STORAGE/.assets-Ef34Gh"
start_aquarium
first=$!
frame=$(wait_for_window VornaFishScr) || fail "leftovers: no window; log: $(cat "$SCRATCH/aquarium.log")"
[ ! -e "$STORAGE/.VornaSet.ini.Ab12Cd" ] && [ ! -e "$STORAGE/.assets-Ef34Gh" ] || fail "leftovers stayed"
passed "leftovers removed by the lock holder"

# --- a copy without XDG_RUNTIME_DIR sees the running copy -------------------
CASE_FAILURES=$FAILURES
code=0
(unset XDG_RUNTIME_DIR && timeout 20 "$PROGRAM" >"$CASE/second" 2>&1) || code=$?
[ "$code" = 0 ] || fail "second copy without XDG_RUNTIME_DIR: exit code $code"
[ "$(top_level_windows VornaFishScr | wc -l)" = 1 ] || fail "a second frame appeared"
press_until_closed Escape "$frame" || fail "Escape left the frame open"
wait_until_ended "$first" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE"
passed "single instance without XDG_RUNTIME_DIR"

((FAILURES == 0)) || { echo "hostile_ground: $FAILURES failures, $PASSED cases passed" >&2; exit 1; }
echo "hostile_ground: ok ($PASSED cases passed)"
