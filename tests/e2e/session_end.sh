#!/usr/bin/env bash
# The program ended from outside, as at logout: its X server killed under it,
# SIGTERM (a session manager), SIGHUP and SIGINT. Each time both modeless
# dialogs are open and changed (the music dialog's play mode, the background
# dialog's order); the program must end with exit code 0 within a few
# seconds, without a crash, with both sections saved and nothing else left in
# the storage directory. Every case runs on an X server of its own, so that
# it can be killed.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

MUSIC="Custom Music - Vornarium 1.0"
BACKGROUND="Custom Background - Vornarium 1.0"

# One case: $1 names it, $2 is how the program is ended ("server" kills its
# X server, otherwise the name of a signal).
run_case() {
    local name=$1 how=$2 aquarium music background started elapsed
    echo "case $name"
    rm -rf "$STORAGE"
    write_still_settings
    start_own_x_server "$name"
    start_aquarium
    aquarium=$!
    wait_for_window VornaFishScr >/dev/null || fail "$name: no window; log: $(cat "$SCRATCH/aquarium.log")"

    music=$(open_dialog 2 "$MUSIC") || fail "$name: no music dialog"
    sleep 0.5
    click_unit "$music" 190 24 317 151 # "Repeat All"
    background=$(open_dialog 3 "$BACKGROUND") || fail "$name: no background dialog"
    sleep 0.5
    click_unit "$background" 204 16 248 135 # "Random "
    sleep 0.5
    screenshot "$ARTIFACTS/session_end_$name.png"
    grep -q '^\[Custom' "$STORAGE/VornaSet.ini" && fail "$name: a dialog saved before the end"

    started=$SECONDS
    if [ "$how" = server ]; then
        kill "$XPID"
    else
        kill -s "$how" "$aquarium"
    fi
    wait_until_ended "$aquarium" 20 || fail "$name: the program did not end"
    elapsed=$((SECONDS - started))
    ((ENDED_CODE == 0)) || fail "$name: exit code $ENDED_CODE; log: $(tail -n 5 "$SCRATCH/aquarium.log")"
    ((elapsed <= 3)) || fail "$name: the program took $elapsed s to end"
    grep -qx 'CycMusic=1' "$STORAGE/VornaSet.ini" || fail "$name: the music dialog was not saved"
    grep -qx 'RepeatMusic=0' "$STORAGE/VornaSet.ini" || fail "$name: the music dialog was not saved"
    grep -qx 'RandomImage=1' "$STORAGE/VornaSet.ini" || fail "$name: the background dialog was not saved"
    # The settings file and the locks are all there is: no save was cut short.
    leftovers=$(find "$STORAGE" -mindepth 1 ! -name VornaSet.ini ! -name "*.lock")
    [ -z "$leftovers" ] || fail "$name: left in the storage directory: $leftovers"
    if grep -q 'Segmentation\|Aborted\|core dumped' "$SCRATCH/aquarium.log"; then
        fail "$name: $(cat "$SCRATCH/aquarium.log")"
    fi
    kill "$XPID" 2>/dev/null || true
    wait "$XPID" 2>/dev/null || true
}

run_case server server
run_case sigterm TERM
run_case sighup HUP
run_case sigint INT
echo "session_end: ok"
