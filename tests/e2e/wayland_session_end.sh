#!/usr/bin/env bash
# The Wayland compositor goes away under the program (a logout on Wayland)
# while the music dialog is open and changed from the keyboard: the program
# must end with exit code 0, without a crash, with the dialog's section
# saved. (weston places the dialog where it likes, so a second dialog could
# not be reached with the mouse: the X11 test covers both.) weston runs
# nested in an X server of the test's own; skipped (exit 77) where weston is
# not installed.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

if ! command -v weston >/dev/null; then
    echo "skipped: weston is not installed"
    exit 77
fi

start_own_x_server wayland
weston --backend=x11-backend.so --width=1280 --height=720 --socket=wayland-session-end \
    --idle-time=0 >"$SCRATCH/weston.log" 2>&1 &
weston=$!
STARTED+=("$weston")
poll 60 0.2 test -S "$XDG_RUNTIME_DIR/wayland-session-end" ||
    fail "weston did not start: $(tail -5 "$SCRATCH/weston.log")"
output_window() {
    local id
    id=$(xwininfo -root -tree | grep -F '"Weston Compositor' | awk '{ print $1; exit }')
    [ -n "$id" ] && echo "$id"
}
output=$(poll 30 0.2 output_window) || fail "weston shows no output"
xdotool windowmove "$output" 0 0

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-session-end "$PROGRAM" \
    >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
poll 90 0.2 moving 400x300+440+200 || {
    screenshot "$ARTIFACTS/wayland_session_end.png"
    fail "no moving tank on weston; log: $(cat "$SCRATCH/aquarium.log")"
}

# The popup menu's item $1 (2 music) from a right click at 100,100 of the
# output; the dialog that opens has the keyboard, and Space toggles its
# first control, the music's On/Off.
open_and_toggle() {
    xdotool mousemove 100 100 click 3
    sleep 1
    xdotool mousemove 170 $((100 + 1 + $1 * 48 + 24))
    sleep 0.3
    xdotool click 1
    sleep 1.5
    press space
    sleep 0.5
}
open_and_toggle 2
screenshot "$ARTIFACTS/wayland_session_end.png"
! grep -qs '^OwnMusic=1' "$STORAGE/VornaSet.ini" || fail "the dialog saved before the end"

kill "$weston"
wait_until_ended "$aquarium" 10 || fail "the program outlived its compositor"
((ENDED_CODE == 0)) || fail "exit code $ENDED_CODE; log: $(tail -n 5 "$SCRATCH/aquarium.log")"
grep -qx 'OwnMusic=1' "$STORAGE/VornaSet.ini" || fail "the music dialog was not saved: $(cat "$STORAGE/VornaSet.ini")"
echo "wayland_session_end: ok"
