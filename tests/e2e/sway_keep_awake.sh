#!/usr/bin/env bash
# On a wlroots compositor (sway, headless, as an ordinary user made here:
# sway refuses root) the windowed aquarium holds an idle inhibitor on its
# surface: swayidle with a short timeout fires without the program, stays
# quiet while the program shows its tank, and fires again once Escape (typed
# with wtype) has ended it.
source "$(dirname "$0")/common.bash" || exit 1
# Everything the user gets lives in the scratch folder: never go on without one.
[ -d "${SCRATCH:-}" ] && [ "$SCRATCH" != / ] || exit 1

for tool in sway swayidle swaymsg wtype grim useradd runuser; do
    command -v "$tool" >/dev/null || fail "$tool is missing (packages sway, swayidle, wtype, grim)"
done
[ "$(id -u)" = 0 ] || { echo "SKIP: making the ordinary user sway needs takes root"; exit 77; }

user="vka$$"
useradd --no-create-home --home-dir "$SCRATCH/home" --shell /usr/sbin/nologin "$user" || fail "useradd $user"
remove_user() {
    userdel "$user" 2>/dev/null || true
}
trap 'cleanup; remove_user' EXIT
chmod 0711 "$SCRATCH"
mkdir -m 0700 "$SCRATCH/home" "$SCRATCH/home/run"
chown "$user:" "$SCRATCH/home" "$SCRATCH/home/run"
RUN="$SCRATCH/home/run"
: >"$SCRATCH/home/sway.conf"
chown "$user:" "$SCRATCH/home/sway.conf"

# Runs "$@" as the user in the compositor's session.
as_user() {
    runuser -u "$user" -- env -i HOME="$SCRATCH/home" PATH="$PATH" XDG_RUNTIME_DIR="$RUN" \
        XDG_CONFIG_HOME="$SCRATCH/home/config" XDG_CACHE_HOME="$SCRATCH/home/cache" \
        DBUS_SESSION_BUS_ADDRESS=disabled: ${WAYLAND_NAME:+WAYLAND_DISPLAY=$WAYLAND_NAME} \
        ${SWAYSOCK:+SWAYSOCK=$SWAYSOCK} "$@"
}

# Every program the user runs writes its pid first, so that exactly it can be ended.
start_as_user() {
    local name=$1
    shift
    as_user sh -c 'echo $$ >"$0"; exec "$@"' "$SCRATCH/home/$name.pid" "$@" >>"$SCRATCH/$name.log" 2>&1 &
    STARTED+=($!)
    poll 20 0.05 test -s "$SCRATCH/home/$name.pid" || fail "$name did not start"
    STARTED+=("$(cat "$SCRATCH/home/$name.pid")")
}
user_pid() {
    cat "$SCRATCH/home/$1.pid"
}

WLR_ENV=(WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1)
start_as_user sway env "${WLR_ENV[@]}" sway -c "$SCRATCH/home/sway.conf"
socket() {
    local found
    found=$(cd "$RUN" && ls wayland-[0-9]* 2>/dev/null | grep -v '\.lock$' | head -n1)
    [ -n "$found" ] && [ -n "$(ls "$RUN"/sway-ipc.*.sock 2>/dev/null)" ] && echo "$found"
}
poll 30 0.1 socket >/dev/null || fail "sway did not start: $(cat "$SCRATCH/sway.log")"
WAYLAND_NAME=$(socket)
SWAYSOCK=$(ls "$RUN"/sway-ipc.*.sock | head -n1)

# Idle after 2 s: swayidle touches a file.
FIRED="$SCRATCH/home/fired"
watch_idle() {
    rm -f "$FIRED"
    start_as_user swayidle swayidle -w timeout 2 "touch $FIRED"
}
stop_idle_watch() {
    kill "$(user_pid swayidle)" 2>/dev/null || true
}

# Without the program the timer fires: the test bed works.
watch_idle
poll 20 0.1 test -e "$FIRED" || fail "swayidle never fired on an idle session"
stop_idle_watch

# A keyboard stays plugged in, as on a real desk: a wtype that sleeps for the
# whole run. Without one, each wtype below plugs in a new keyboard and may
# press its key before the program has bound it; the press then arrives only
# as "already held" in the enter event, and Escape is never seen.
start_as_user keyboard wtype -s 86400000 -k F24
seat_has_keyboard() {
    as_user swaymsg -t get_seats 2>/dev/null | grep -q '"capabilities": [^0]'
}
poll 20 0.1 seat_has_keyboard || fail "the resident keyboard did not plug in"

start_as_user aquarium env QT_QPA_PLATFORM=wayland "$PROGRAM"
mapped() {
    as_user swaymsg -t get_tree 2>/dev/null | grep -q '"app_id": "vornarium"'
}
poll 60 0.2 mapped || fail "no tank on sway: $(tail -n5 "$SCRATCH/aquarium.log")"
tank_drawn() {
    as_user grim -o HEADLESS-1 "$SCRATCH/home/shot.png" 2>/dev/null &&
        [ "$(convert "$SCRATCH/home/shot.png" -scale 10% -format '%[fx:int(1000*standard_deviation)]' info:)" -gt 20 ]
}
poll 60 0.5 tank_drawn || fail "the tank on sway shows one flat colour"
[ -z "${E2E_SCREENSHOTS:-}" ] || cp "$SCRATCH/home/shot.png" "$E2E_SCREENSHOTS/sway-tank.png"

# Twice the idle timeout and more pass without a firing while the tank is
# shown (a wait for nothing to happen has to be a fixed time).
watch_idle
if poll 6 0.2 test -e "$FIRED"; then
    fail "swayidle fired while the aquarium was shown"
fi
stop_idle_watch

# Escape ends the program; the inhibitor goes with its surface.
aquarium=$(user_pid aquarium)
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
