#!/usr/bin/env bash
# The screen saver's settings window (vornarium --saver-settings, a program
# of its own) started while the windowed aquarium covers the screen under a
# window manager (openbox): it comes up in front of the tank, with the
# keyboard; once it is closed the tank has the keyboard and is kept above
# other windows again.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
command -v openbox >/dev/null || fail "openbox is not installed"
start_own_x_server settings
openbox --sm-disable >"$SCRATCH/openbox.log" 2>&1 &
STARTED+=($!)
poll 30 0.2 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "openbox did not start"

# The managed windows, bottom first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# Succeeds when window $1 is above window $2 in the stacking order.
above() {
    local order
    order=$(stacking | tr ' ' '\n' | grep -n -x -e "$1" -e "$2" | cut -d: -f2 | tr '\n' ' ')
    [ "$order" = "$2 $1 " ]
}
active() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //'; }
# The managed window called $1; fails if none.
client() {
    local id
    for id in $(stacking); do
        [ "$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed 's/.*= "//; s/"$//')" = "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}

start_aquarium
aquarium=$!
tank=$(poll 60 0.2 client VornaFishScr) || fail "no tank; log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.5 moving 1280x720+0+0 || fail "the tank does not move"
# The user was at the aquarium a moment ago.
xdotool mousemove 600 400 click 1

"$PROGRAM" --saver-settings >>"$SCRATCH/settings.log" 2>&1 &
STARTED+=($!)
settings=$(poll 60 0.2 client "Vornarium Screen Saver") || fail "no settings window; log: $(cat "$SCRATCH/settings.log")"
in_front() { above "$settings" "$tank" && [ "$(active)" = "$settings" ]; }
poll 20 0.2 in_front || { screenshot "$ARTIFACTS/saver_settings_behind.png"
    fail "the settings window is not in front with the keyboard: stacking $(stacking), active $(active), tank $tank, settings $settings"; }
screenshot "$ARTIFACTS/saver_settings_front.png"
# Closed, it leaves the keyboard to the tank, which is kept above again.
kept_above() {
    [ "$(active)" = "$tank" ] && xprop -id "$tank" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}
press_until_closed Escape "$settings" || fail "Escape left the settings window open"
poll 20 0.2 kept_above || fail "the tank is not kept above again: active $(active), $(xprop -id "$tank" _NET_WM_STATE)"
kill -0 "$aquarium" 2>/dev/null || fail "the aquarium ended"
echo "saver_settings_front: ok"
