#!/usr/bin/env bash
# GNOME's idle monitor as an X11 session sees it, played by python3-dbusmock
# on a session bus of the test's own: the watcher takes it before the X
# server's idle time, adds its idle watch for --saver-after, shows the tank
# when the watch fires and takes it down when the user-active watch does.
# The monitor leaving the bus, and the bus going away, end the watcher with
# one line and exit 1. Skipped (exit 77) where python3-dbusmock is missing.
source "$(dirname "$0")/common.bash"

python=/usr/bin/python3 # Debian's own, which python3-dbusmock serves
"$python" -c 'import dbusmock' 2>/dev/null || { echo "skipped: python3-dbusmock is not installed"; exit 77; }

tank_shown() { [ -n "$(top_level_windows VornaFishScr)" ]; }
tank_hidden() { ! tank_shown; }
monitor() {
    gdbus call --session -d org.gnome.Mutter.IdleMonitor -o /org/gnome/Mutter/IdleMonitor/Core "$@" >/dev/null 2>&1
}
# Starts a bus, the mock monitor on it and the watcher; leaves their pids in
# $bus, $mock and $watcher. Each bus has a socket of its own: the bus
# ended before may not have let go of its socket yet.
buses=0
start_all() {
    buses=$((buses + 1))
    local socket="$SCRATCH/bus$buses"
    dbus-daemon --session --nofork --address="unix:path=$socket" >>"$SCRATCH/bus.log" 2>&1 &
    bus=$!
    STARTED+=("$bus")
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$socket"
    poll 20 0.1 test -S "$socket" || fail "the bus did not start: $(cat "$SCRATCH/bus.log")"
    : >"$SCRATCH/mock.log"
    "$python" -m dbusmock --session -l "$SCRATCH/mock.log" org.gnome.Mutter.IdleMonitor \
        /org/gnome/Mutter/IdleMonitor/Core org.gnome.Mutter.IdleMonitor >>"$SCRATCH/mock.out" 2>&1 &
    mock=$!
    STARTED+=("$mock")
    poll 30 0.1 monitor -m org.freedesktop.DBus.Mock.AddMethods org.gnome.Mutter.IdleMonitor \
        '[("AddIdleWatch", "t", "u", "ret = 1"), ("AddUserActiveWatch", "", "u", "ret = 2"),
          ("RemoveWatch", "u", "", ""), ("GetIdletime", "", "t", "ret = 0")]' ||
        fail "the mock monitor did not start: $(cat "$SCRATCH/mock.out")"
    "$PROGRAM" --saver --saver-after 7 >"$SCRATCH/watcher.log" 2>&1 &
    watcher=$!
    STARTED+=("$watcher")
    poll 20 0.1 grep -q 'AddIdleWatch 7000' "$SCRATCH/mock.log" ||
        fail "the watcher added no 7 s idle watch; mock: $(cat "$SCRATCH/mock.log"); log: $(cat "$SCRATCH/watcher.log")"
}
fire() {
    monitor -m org.freedesktop.DBus.Mock.EmitSignal org.gnome.Mutter.IdleMonitor WatchFired u "[<uint32 $1>]"
}
# Ends $1 and checks that the watcher ends with one line and exit 1.
ends_watcher() {
    kill "$1"
    wait_until_ended "$watcher" 20 || fail "the watcher outlived the $2"
    [ "$ENDED_CODE" = 1 ] || fail "$2 gone: exit code $ENDED_CODE; log: $(cat "$SCRATCH/watcher.log")"
    [ "$(wc -l <"$SCRATCH/watcher.log")" = 1 ] || fail "$2 gone, it said: $(cat "$SCRATCH/watcher.log")"
    echo "$2 gone: $(cat "$SCRATCH/watcher.log")"
}

start_all
fire 1
poll 30 0.1 tank_shown || fail "the idle watch fired, no tank came; log: $(cat "$SCRATCH/watcher.log")"
poll 10 0.1 grep -q AddUserActiveWatch "$SCRATCH/mock.log" || fail "no user-active watch while the tank shows"
fire 2
poll 5 0.05 tank_hidden || fail "the user-active watch fired, the tank stayed"
poll 10 0.1 test "$(grep -c 'AddIdleWatch 7000' "$SCRATCH/mock.log")" -ge 2 || fail "the watcher did not watch again"
ends_watcher "$mock" "idle monitor"
kill "$bus"

start_all
ends_watcher "$bus" "session bus"
echo "idle watcher with GNOME's idle monitor on X11: all checks passed"
