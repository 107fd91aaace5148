#!/usr/bin/env bash
# The windowed aquarium keeps the screen awake while it is shown: with
# stand-ins for org.freedesktop.ScreenSaver and the desktop portal on a
# private session bus it takes an inhibitor from each when its tank shows,
# gives them back when the tank is hidden and takes them again when it
# returns, and gives them back when Escape ends it. The screen-saver mode
# asks for nothing.
source "$(dirname "$0")/common.bash"

for tool in dbus-daemon dbus-send /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing (packages dbus, python3-dbusmock)"
done
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing"

# A bus of its own that starts no services: the desktop portal installed on
# the machine must not answer in the stand-in's place.
cat >"$SCRATCH/bus.conf" <<'CONF'
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$SCRATCH/bus.conf" --nofork --nopidfile --print-address=3 3>"$SCRATCH/bus" &
STARTED+=($!)
poll 20 0.1 test -s "$SCRATCH/bus" || fail "the private session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SCRATCH/bus")
export DBUS_SESSION_BUS_ADDRESS

call() {
    dbus-send --session --print-reply "$@" 2>&1
}
MOCK_LOG="$SCRATCH/screensaver.log"
/usr/bin/python3 -m dbusmock --session -l "$MOCK_LOG" org.freedesktop.ScreenSaver /org/freedesktop/ScreenSaver \
    org.freedesktop.ScreenSaver >"$SCRATCH/mock.out" 2>&1 &
STARTED+=($!)
owned() {
    call --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.ScreenSaver |
        grep -q 'boolean true'
}
poll 20 0.1 owned || fail "the stand-in screen saver did not start: $(cat "$SCRATCH/mock.out")"
# Every Inhibit hands out cookie 4711.
for method in "Inhibit ss u ret=4711" "UnInhibit u '' ''"; do
    read -r name in out code <<<"$method"
    [ "$out" = "''" ] && out="" && code=""
    call --dest=org.freedesktop.ScreenSaver /org/freedesktop/ScreenSaver org.freedesktop.DBus.Mock.AddMethod \
        string:org.freedesktop.ScreenSaver "string:$name" "string:$in" "string:$out" "string:$code" >/dev/null ||
        fail "cannot add $name to the stand-in"
done

# The portal's Inhibit hands out a request object, whose Close ends it.
PORTAL_LOG="$SCRATCH/portal.log"
REQUEST=/org/freedesktop/portal/desktop/request/keep_awake/1
/usr/bin/python3 -m dbusmock --session -l "$PORTAL_LOG" org.freedesktop.portal.Desktop \
    /org/freedesktop/portal/desktop org.freedesktop.portal.Inhibit >"$SCRATCH/portal.out" 2>&1 &
STARTED+=($!)
portal_owned() {
    call --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop |
        grep -q 'boolean true'
}
poll 20 0.1 portal_owned || fail "the stand-in portal did not start: $(cat "$SCRATCH/portal.out")"
call --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop org.freedesktop.DBus.Mock.AddMethod \
    string:org.freedesktop.portal.Inhibit string:Inhibit 'string:sua{sv}' string:o \
    "string:ret = dbus.ObjectPath('$REQUEST')" >/dev/null || fail "cannot add Inhibit to the portal"
gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.DBus.Mock.AddObject "$REQUEST" org.freedesktop.portal.Request '{}' \
    "[('Close', '', '', '')]" >/dev/null || fail "cannot add the portal's request object"
portal_calls() {
    sed -n 's/^[0-9.]* \(Inhibit\|Close\)\( .*\)\{0,1\}$/\1/p' "$PORTAL_LOG" | tr '\n' ' '
}

# The calls the stand-in heard, one per line ("Inhibit" or "UnInhibit 4711").
calls() {
    sed -n 's/^[0-9.]* \(Inhibit\|UnInhibit\)\( .*\)\{0,1\}$/\1\2/p' "$MOCK_LOG" | sed 's/^Inhibit .*/Inhibit/'
}
heard() {
    [ "$(calls | tr '\n' ' ')" = "$1" ]
}

start_aquarium
aquarium=$!
frame=$(wait_for_window VornaFishScr) || fail "no window"
poll 20 0.1 heard "Inhibit " || fail "no Inhibit while the tank is shown: $(calls | tr '\n' ' ')"
grep -q '^[0-9.]* Inhibit "Vornarium" "Showing the aquarium"' "$MOCK_LOG" || fail "Inhibit without the program's name"
# The portal: the tank's X window as parent, flag 8 (idle) and a reason.
poll 20 0.1 grep -q '^[0-9.]* Inhibit "x11:[0-9a-f]*" 8 .*Showing the aquarium' "$PORTAL_LOG" ||
    fail "no idle Inhibit at the portal: $(cat "$PORTAL_LOG")"

# The only tank hidden: the inhibitor goes; shown again: it comes back.
xdotool windowunmap "$frame"
poll 20 0.1 heard "Inhibit UnInhibit 4711 " || fail "the hidden tank still inhibits: $(calls | tr '\n' ' ')"
xdotool windowmap "$frame"
poll 20 0.1 heard "Inhibit UnInhibit 4711 Inhibit " || fail "the tank shown again does not inhibit"
poll 20 0.1 test "$(portal_calls)" = "Inhibit Close Inhibit " || fail "the portal heard: $(portal_calls)"

press_until_closed Escape "$frame" || fail "Escape left the frame open"
wait_until_ended "$aquarium" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE"
heard "Inhibit UnInhibit 4711 Inhibit UnInhibit 4711 " || fail "the end did not release: $(calls | tr '\n' ' ')"
[ "$(portal_calls)" = "Inhibit Close Inhibit Close " ] || fail "the end did not close the portal's request"

# The screen-saver mode is the screen saver: it inhibits nothing.
"$PROGRAM" --root >>"$SCRATCH/saver.log" 2>&1 &
saver=$!
STARTED+=($saver)
poll 60 0.2 moving 320x240+0+0 || fail "the screen-saver mode does not draw"
kill -TERM "$saver"
wait_until_ended "$saver" || true
heard "Inhibit UnInhibit 4711 Inhibit UnInhibit 4711 " || fail "the screen-saver mode called: $(calls | tr '\n' ' ')"
[ "$(portal_calls)" = "Inhibit Close Inhibit Close " ] || fail "the screen-saver mode called the portal"
echo "keep_awake: ok"
