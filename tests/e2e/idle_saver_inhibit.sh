#!/usr/bin/env bash
# The idle watcher honours what asks the screen to stay on, on an X11
# session where nobody else offers org.freedesktop.ScreenSaver: the watcher
# serves it on the session bus (a bus of the test's own). A player that holds
# an Inhibit cookie keeps the tank away past the idle time; after its
# UnInhibit the tank comes, and so it does when a second player exits
# holding its cookie. SimulateUserActivity takes a shown tank away, and
# GetActive tells whether the tank shows. Skipped (exit 77) where python3-gi
# is missing.
source "$(dirname "$0")/common.bash"

python=/usr/bin/python3 # Debian's own, which python3-gi serves
"$python" -c 'from gi.repository import Gio' 2>/dev/null || { echo "skipped: python3-gi is not installed"; exit 77; }

tank_shown() { [ -n "$(top_level_windows VornaFishScr)" ]; }
tank_hidden() { ! tank_shown; }
saver() {
    gdbus call --session -d org.freedesktop.ScreenSaver -o /org/freedesktop/ScreenSaver \
        -m "org.freedesktop.ScreenSaver.$1" "${@:2}" 2>/dev/null
}
served() { saver GetActive >/dev/null; }

dbus-daemon --session --nofork --address="unix:path=$SCRATCH/bus" >>"$SCRATCH/bus.log" 2>&1 &
STARTED+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$SCRATCH/bus"
poll 20 0.1 test -S "$SCRATCH/bus" || fail "the bus did not start"

# A player: takes a cookie, prints it, gives it back on "release" and ends
# on "exit" or at the end of its input (a pipe of the test's own).
cat >"$SCRATCH/player.py" <<'PY'
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
def call(method, args, reply):
    return bus.call_sync("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                         "org.freedesktop.ScreenSaver", method, args,
                         GLib.VariantType(reply) if reply else None, 0, 5000, None)
cookie = call("Inhibit", GLib.Variant("(ss)", ("test-player", "a film")), "(u)").unpack()[0]
print(cookie, flush=True)
for line in sys.stdin:
    if line.strip() == "release":
        call("UnInhibit", GLib.Variant("(u)", (cookie,)), None)
        print("released", flush=True)
    elif line.strip() == "exit":
        break
PY
# Starts a player on the fifo $1, its output in $1.out; its pid in $player.
start_player() {
    rm -f "$1" "$1.out"
    mkfifo "$1"
    "$python" "$SCRATCH/player.py" <"$1" >"$1.out" 2>&1 &
    player=$!
    STARTED+=("$player")
    exec 7>"$1" # keeps the player's input open
    poll 20 0.1 test -s "$1.out" || fail "the player got no cookie: $(cat "$1.out")"
}

xdotool mousemove 10 10
"$PROGRAM" --saver --saver-after 3 >>"$SCRATCH/watcher.log" 2>&1 &
watcher=$!
STARTED+=("$watcher")
poll 20 0.1 served || fail "the watcher does not serve org.freedesktop.ScreenSaver; log: $(cat "$SCRATCH/watcher.log")"
[ "$(saver GetActive)" = "(false,)" ] || fail "GetActive before the tank: $(saver GetActive)"

# A player holds a cookie: past the idle time no tank comes.
start_player "$SCRATCH/one"
xdotool mousemove 20 20
sleep 5 # the one fixed wait of each case: what must NOT happen in 3 s of idle and two of slack
tank_hidden || fail "a tank came while a player held its cookie"
echo release >&7
poll 10 0.1 grep -q released "$SCRATCH/one.out" || fail "the player could not give its cookie back"
poll 10 0.1 tank_shown || fail "no tank after UnInhibit; log: $(cat "$SCRATCH/watcher.log")"
[ "$(saver GetActive)" = "(true,)" ] || fail "GetActive with the tank shown: $(saver GetActive)"
echo exit >&7
exec 7>&-

# SimulateUserActivity, as a presenter's remote sends it, takes the tank away.
saver SimulateUserActivity >/dev/null || fail "SimulateUserActivity was refused"
poll 5 0.05 tank_hidden || fail "SimulateUserActivity left the tank"

# A second player takes a cookie and exits holding it: the tank comes.
start_player "$SCRATCH/two"
xdotool mousemove 30 30
poll 5 0.05 tank_hidden || fail "the tank stayed after the motion"
sleep 5
tank_hidden || fail "a tank came while the second player held its cookie"
kill "$player"
poll 10 0.1 tank_shown || fail "no tank after the player holding a cookie exited"
exec 7>&-

kill -TERM "$watcher"
wait_until_ended "$watcher" 10 || fail "SIGTERM did not end the watcher"
[ "$ENDED_CODE" = 0 ] || fail "SIGTERM: exit code $ENDED_CODE"
echo "inhibitors honoured"
