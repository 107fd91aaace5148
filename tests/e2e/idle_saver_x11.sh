#!/usr/bin/env bash
# The idle watcher on X11 (the server's MIT-SCREEN-SAVER idle time, which
# xdotool's motion resets): nothing shows while the session is in use, a
# moving tank covers the screen once it has been idle for --saver-after
# seconds, the first motion hides it and the watcher waits again, a nudge of
# a few pixels does not. A second watcher leaves at once, SIGTERM ends the
# first with 0 (its tank shown), and the run writes no settings and leaves no folder behind.
# Then the failures: bad idle times, a server without the extension (exit
# 2) and a server that goes away (exit 1), each with one line.
source "$(dirname "$0")/common.bash"

# No session bus: GNOME's idle monitor is not asked, and no bus is started.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$SCRATCH/no-bus"
read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1], size[2] }')
screen="${width}x${height}+0+0"

tank_shown() { [ -n "$(top_level_windows VornaFishScr)" ]; }
tank_hidden() { ! tank_shown; }

xdotool mousemove 10 10
"$PROGRAM" --saver --saver-after 3 >>"$SCRATCH/watcher.log" 2>&1 &
watcher=$!
STARTED+=("$watcher")
wait_for_file "$LOCKS/VornaSaver.lock" 10 || fail "the watcher took no lock; log: $(cat "$SCRATCH/watcher.log")"
sleep 1 # the one fixed wait: what must NOT happen in the first second
tank_hidden || fail "a tank showed after 1 s of a 3 s idle time"

poll 30 0.1 tank_shown || fail "no tank after the idle time; log: $(cat "$SCRATCH/watcher.log")"
poll 30 0.2 moving "$screen" || fail "the tank does not move"
pointer=$("$BUILD/vornarium-cursor-probe" | awk '{ print $1 }')
[ "$pointer" = hidden ] || fail "the pointer shows over the tank ($pointer)"

# A second watcher in the same session ends at once with 0.
run_limited "$PROGRAM" --saver --saver-after 3 >"$SCRATCH/second.log" 2>&1 || fail "the second watcher: exit $?"
[ ! -s "$SCRATCH/second.log" ] || fail "the second watcher said: $(cat "$SCRATCH/second.log")"

# A nudge of two pixels leaves the tank, a real motion takes it away.
xdotool mousemove_relative 2 0
sleep 1.5 # past the watcher's weighing of the server's report
tank_shown || fail "a nudge of 2 pixels hid the tank"
hid_at=$(date +%s%N)
xdotool mousemove 400 300
poll 5 0.05 tank_hidden || fail "the motion did not hide the tank"
echo "hidden $((($(date +%s%N) - hid_at) / 1000000)) ms after the motion"
kill -0 "$watcher" 2>/dev/null || fail "the watcher ended with the tank"

# Idle again: the tank comes back; a key takes it away.
poll 30 0.1 tank_shown || fail "no tank after the second idle time"
press a
poll 5 0.05 tank_hidden || fail "a key did not hide the tank"

# SIGTERM while the tank shows: it goes with the watcher, exit code 0.
poll 30 0.1 tank_shown || fail "no tank after the third idle time"
kill -TERM "$watcher"
wait_until_ended "$watcher" 10 || fail "SIGTERM did not end the watcher"
[ "$ENDED_CODE" = 0 ] || fail "SIGTERM: exit code $ENDED_CODE; log: $(cat "$SCRATCH/watcher.log")"
[ ! -e "$STORAGE/VornaSet.ini" ] || fail "the watcher wrote the settings file"
[ -z "$(find "$SCRATCH" -name 'vornarium-saver-*')" ] || fail "the watcher left its folder: $(find "$SCRATCH" -name 'vornarium-saver-*')"

# Bad idle times: one line, exit 2, nothing started.
for value in 0 -5 ten 86401; do
    code=0
    run_limited "$PROGRAM" --saver --saver-after "$value" >"$SCRATCH/bad.log" 2>&1 || code=$?
    [ "$code" = 2 ] || fail "--saver-after $value: exit code $code"
    [ "$(wc -l <"$SCRATCH/bad.log")" = 1 ] || fail "--saver-after $value said: $(cat "$SCRATCH/bad.log")"
done

# Servers of our own: $1 names the file that gets the display number, the
# rest are Xvfb's options. Leaves the server's pid in $server.
start_server() {
    local file=$1
    shift
    Xvfb -displayfd 3 -screen 0 640x400x24 -nolisten tcp -noreset "$@" 3>"$file" >>"$SCRATCH/xvfb.log" 2>&1 &
    server=$!
    STARTED+=("$server")
    poll 30 0.1 test -s "$file" || fail "Xvfb did not start: $(tail -3 "$SCRATCH/xvfb.log")"
}

# Without the extension there is no idle source: one line, exit 2.
start_server "$SCRATCH/bare.no" -extension MIT-SCREEN-SAVER
code=0
DISPLAY=:$(cat "$SCRATCH/bare.no") run_limited "$PROGRAM" --saver >"$SCRATCH/none.log" 2>&1 || code=$?
[ "$code" = 2 ] || fail "without an idle source: exit code $code; log: $(cat "$SCRATCH/none.log")"
[ "$(wc -l <"$SCRATCH/none.log")" = 1 ] || fail "without an idle source it said: $(cat "$SCRATCH/none.log")"
kill "$server"

# The server going away ends the watcher with one line and exit 1, while it
# waits and while its tank is shown.
for when in waiting shown; do
    start_server "$SCRATCH/$when.no"
    DISPLAY=:$(cat "$SCRATCH/$when.no") "$PROGRAM" --saver --saver-after 2 >"$SCRATCH/$when.log" 2>&1 &
    lone=$!
    STARTED+=("$lone")
    # Its folder for the pictures comes once it watches.
    poll 20 0.1 sh -c "ls -d '$LOCKS'/vornarium-saver-* >/dev/null 2>&1" || fail "the watcher on its own server did not start"
    if [ "$when" = shown ]; then
        poll 30 0.1 sh -c "DISPLAY=:$(cat "$SCRATCH/$when.no") xdotool search --onlyvisible --name '^VornaFishScr\$' >/dev/null" ||
            fail "no tank on the server of its own"
    fi
    kill "$server"
    wait_until_ended "$lone" 20 || fail "the watcher outlived its X server ($when)"
    [ "$ENDED_CODE" = 1 ] || fail "X server gone ($when): exit code $ENDED_CODE; log: $(cat "$SCRATCH/$when.log")"
    [ "$(wc -l <"$SCRATCH/$when.log")" = 1 ] || fail "X server gone ($when), it said: $(cat "$SCRATCH/$when.log")"
    echo "X server gone ($when): $(cat "$SCRATCH/$when.log")"
done
echo "idle watcher on X11: all checks passed"
