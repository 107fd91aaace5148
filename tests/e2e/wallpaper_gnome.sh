#!/usr/bin/env bash
# GNOME on Wayland (mutter headless) has no background layer for clients:
# --wallpaper says so in one line naming the desktop and ends with exit
# code 2, whether the session names itself or not, and even where an X
# server is at hand (XWayland's windows cannot be the background there).
source "$(dirname "$0")/common.bash"

command -v mutter >/dev/null || fail "mutter is not installed (scripts/setup-deps.sh --test installs it)"
command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed"

# A session bus of its own for mutter, started directly so that its pid is
# the daemon's own and the clean-up ends it.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$SCRATCH/bus" >"$SCRATCH/bus.log" 2>&1 &
STARTED+=($!)
poll 30 0.1 test -s "$SCRATCH/bus" || fail "the session bus did not start: $(cat "$SCRATCH/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SCRATCH/bus") mutter --headless --wayland --no-x11 \
    --virtual-monitor 640x480 --wayland-display=wallpaper-gnome >"$SCRATCH/mutter.log" 2>&1 &
STARTED+=($!)
poll 60 0.1 test -S "$XDG_RUNTIME_DIR/wallpaper-gnome" || fail "mutter did not start: $(tail -5 "$SCRATCH/mutter.log")"

message="vornarium: --wallpaper cannot run on GNOME: its Wayland compositor has no background layer"
message+=" (wlr-layer-shell); it runs on X11, sway, Hyprland and KDE Plasma"
for desktop in GNOME ubuntu:GNOME ""; do
    code=0
    XDG_CURRENT_DESKTOP=$desktop WAYLAND_DISPLAY=wallpaper-gnome run_limited "$PROGRAM" --wallpaper \
        >"$SCRATCH/out" 2>"$SCRATCH/err" || code=$?
    [ "$code" = 2 ] || fail "desktop '$desktop': exit code $code; $(cat "$SCRATCH/err")"
    [ "$(cat "$SCRATCH/err")" = "$message" ] || fail "desktop '$desktop': said: $(cat "$SCRATCH/err")"
    [ ! -s "$SCRATCH/out" ] || fail "desktop '$desktop': wrote on standard output: $(cat "$SCRATCH/out")"
done
[ ! -e "$STORAGE/VornaSet.ini" ] || fail "the refusal wrote a settings file"
echo "wallpaper_gnome: ok"
