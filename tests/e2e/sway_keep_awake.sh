#!/usr/bin/env bash
# On a wlroots compositor (sway, headless, as an ordinary user:
# sway refuses root) the windowed aquarium holds an idle inhibitor on its
# surface: swayidle with a short timeout fires without the program, stays
# quiet while the program shows its tank, and fires again once Escape (typed
# with wtype) has ended it.
source "$(dirname "$0")/common.bash" || exit 1
source "$(dirname "$0")/sway_user.bash"

for tool in sway swayidle swaymsg wtype grim setpriv; do
    command -v "$tool" >/dev/null || fail "$tool is missing (packages sway, swayidle, wtype, grim)"
done

make_sway_user
USER_ENV+=(DBUS_SESSION_BUS_ADDRESS=disabled:)
start_sway 1 </dev/null

# Idle after 2 s: swayidle touches a file.
FIRED="$HOME_DIR/fired"
watch_idle() {
    rm -f "$FIRED"
    start_as_user "$SCRATCH/swayidle.log" swayidle -w timeout 2 "touch $FIRED"
    swayidle=$USER_PID
}
stop_idle_watch() {
    kill "$swayidle" 2>/dev/null || true
}

# Without the program the timer fires: the test bed works.
watch_idle
poll 20 0.1 test -e "$FIRED" || fail "swayidle never fired on an idle session"
stop_idle_watch

# A keyboard stays plugged in, as on a real desk: a wtype that sleeps for the
# whole run. Without one, each wtype below plugs in a new keyboard and may
# press its key before the program has bound it; the press then arrives only
# as "already held" in the enter event, and Escape is never seen.
start_as_user "$SCRATCH/keyboard.log" wtype -s 86400000 -k F24
seat_has_keyboard() {
    as_user swaymsg -t get_seats 2>/dev/null | grep -q '"capabilities": [^0]'
}
poll 20 0.1 seat_has_keyboard || fail "the resident keyboard did not plug in"

start_as_user "$SCRATCH/aquarium.log" QT_QPA_PLATFORM=wayland "$PROGRAM"
aquarium=$USER_PID
mapped() {
    as_user swaymsg -t get_tree 2>/dev/null | grep -q '"app_id": "vornarium"'
}
poll 60 0.2 mapped || fail "no tank on sway: $(tail -n5 "$SCRATCH/aquarium.log")"
tank_drawn() {
    as_user grim -o HEADLESS-1 "$HOME_DIR/shot.png" 2>/dev/null &&
        [ "$(convert "$HOME_DIR/shot.png" -scale 10% -format '%[fx:int(1000*standard_deviation)]' info:)" -gt 20 ]
}
poll 60 0.5 tank_drawn || fail "the tank on sway shows one flat colour"
[ -z "${E2E_SCREENSHOTS:-}" ] || cp "$HOME_DIR/shot.png" "$E2E_SCREENSHOTS/sway-tank.png"

# Twice the idle timeout and more pass without a firing while the tank is
# shown (a wait for nothing to happen has to be a fixed time).
watch_idle
if poll 6 0.2 test -e "$FIRED"; then
    fail "swayidle fired while the aquarium was shown"
fi
stop_idle_watch

# Escape ends the program; the inhibitor goes with its surface.
watch_idle
escape_until_ended() {
    not_running "$aquarium" && return 0
    as_user wtype -k Escape 2>/dev/null || true
    return 1
}
poll 20 1 escape_until_ended || fail "Escape did not end the aquarium on sway"
poll 20 0.1 test -e "$FIRED" || fail "swayidle did not fire after the aquarium ended"
stop_idle_watch
echo "sway_keep_awake: ok"
