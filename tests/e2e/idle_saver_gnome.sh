#!/usr/bin/env bash
# The idle watcher on GNOME: a headless mutter (Wayland only, one virtual
# monitor) on a session bus of the test's own answers org.gnome.Mutter.
# IdleMonitor. The watcher on its Wayland display makes no surface while the
# session is in use, a full-screen one that draws once it has been idle for
# --saver-after seconds, takes it down at pointer motion injected through
# mutter's remote-desktop interface, and brings it back at the next idle
# time. The protocol is read from the watcher's WAYLAND_DEBUG log. A
# compositor that goes away ends the watcher with one line and exit 1.
# Skipped (exit 77) where mutter is not installed.
if [ -z "${IDLE_GNOME_BUS:-}" ]; then
    command -v mutter >/dev/null || { echo "skipped: mutter is not installed"; exit 77; }
    exec dbus-run-session -- env IDLE_GNOME_BUS=1 bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash"

mutter --headless --wayland --no-x11 --virtual-monitor 1280x720 --wayland-display=idle-gnome \
    >"$SCRATCH/mutter.log" 2>&1 &
compositor=$!
STARTED+=("$compositor")
poll 60 0.1 test -S "$XDG_RUNTIME_DIR/idle-gnome" || fail "mutter did not start: $(tail -5 "$SCRATCH/mutter.log")"
idle_monitor() {
    gdbus call --session -d org.gnome.Mutter.IdleMonitor -o /org/gnome/Mutter/IdleMonitor/Core \
        -m org.gnome.Mutter.IdleMonitor.GetIdletime >/dev/null 2>&1
}
poll 30 0.2 idle_monitor || fail "mutter does not answer org.gnome.Mutter.IdleMonitor"

# Debian's own Python, which python3-gi serves.
coproc INPUT { /usr/bin/python3 "$(dirname "$0")/probe/mutter_input.py" 2>"$SCRATCH/input.log"; }
STARTED+=("$INPUT_PID")
read -r -t 30 answer <&"${INPUT[0]}" && [ "$answer" = ready ] ||
    fail "mutter's remote desktop did not start: $(cat "$SCRATCH/input.log")"
move() {
    echo "move $1 $2" >&"${INPUT[1]}"
    read -r -t 10 answer <&"${INPUT[0]}" && [ "$answer" = moved ] || fail "the motion was not injected"
}

log="$SCRATCH/watcher.log"
count() { grep -cE "$1" "$log" || true; }
fullscreen_requests() { count 'xdg_toplevel@[0-9]+\.set_fullscreen'; }
toplevels_gone() { count 'xdg_toplevel@[0-9]+\.destroy\(\)'; }
# True when the newest full-screen surface was configured to the monitor's
# size and has committed more than 20 frames since.
drawing_full_screen() {
    awk '/xdg_toplevel@[0-9]+\.set_fullscreen/ { commits = 0; sized = 0 }
         /xdg_toplevel@[0-9]+\.configure\(1280, 720/ { sized = 1 }
         /-> wl_surface@[0-9]+\.commit\(\)/ { if (sized) commits++ }
         END { exit !(commits > 20) }' "$log"
}

move 5 5
env -u DISPLAY WAYLAND_DISPLAY=idle-gnome QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    "$PROGRAM" --saver --saver-after 3 >"$log" 2>&1 &
watcher=$!
STARTED+=("$watcher")
sleep 1 # the one fixed wait: what must NOT happen in the first second
[ "$(fullscreen_requests)" = 0 ] || fail "a surface came after 1 s of a 3 s idle time"

poll 30 0.2 drawing_full_screen || fail "no full-screen surface drawing after the idle time: $(fullscreen_requests) requests, $(count "wl_surface@[0-9]+\.commit") commits; $(grep -v "^\[" "$log" | tail -5)"
[ "$(toplevels_gone)" = 0 ] || fail "a surface went before any input"
move 40 30
poll 5 0.05 sh -c "[ \"\$(grep -cE 'xdg_toplevel@[0-9]+\\.destroy\\(\\)' '$log')\" != 0 ]" ||
    fail "the injected motion did not take the surface down"
kill -0 "$watcher" 2>/dev/null || fail "the watcher ended with its surface"

poll 30 0.2 sh -c "[ \"\$(grep -cE 'xdg_toplevel@[0-9]+\\.set_fullscreen' '$log')\" -gt $(fullscreen_requests) ]" ||
    fail "no surface after the second idle time"
poll 30 0.2 drawing_full_screen || fail "the second surface does not draw"

# The compositor going away ends the watcher with one line and exit 1.
kill "$compositor"
wait_until_ended "$watcher" 20 || fail "the watcher outlived mutter"
[ "$ENDED_CODE" = 1 ] || fail "mutter gone: exit code $ENDED_CODE; log: $(grep -v '^\[' "$log" | tail -5)"
said=$(grep -v '^\[' "$log" | grep -v '^ *$' || true)
[ "$(echo "$said" | wc -l)" = 1 ] || fail "mutter gone, it said: $said"
echo "mutter gone: $said"
echo "idle watcher on GNOME: all checks passed"
