#!/usr/bin/env bash
# The menu and the dialogs on two monitors under a window manager (openbox):
# a right click on either monitor opens the menu at the pointer on that
# monitor, moved only as far as that monitor's edge needs, and Shift+F10 or
# the Menu key opens it at the centre of the tank; Escape closes the menu
# alone. Each dialog opens on the monitor clicked and stays above its
# tank when the tank is clicked (the window manager's stacking order says
# so); a browser opened from the fish dialog's link comes up in front.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
command -v openbox >/dev/null || fail "openbox is not installed"
source "$(dirname "$0")/dummy_xorg.bash"
start_dummy_xorg wide
openbox --sm-disable >"$SCRATCH/openbox.log" 2>&1 &
STARTED+=($!)
poll 30 0.2 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "openbox did not start"

# The link's opener: a stand-in browser window, which records that it ran.
mkdir "$SCRATCH/bin"
cat >"$SCRATCH/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$1" >"$SCRATCH/opened"
"$BUILD/vornarium-test-window" 400 300 >"$SCRATCH/browser" &
OPENER
chmod +x "$SCRATCH/bin/xdg-open"
export PATH="$SCRATCH/bin:$PATH"

# The managed windows, bottom first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# The client window called $1 whose left edge lies in $2..$3; fails if none.
client() {
    local id x
    for id in $(stacking); do
        [ "$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed 's/.*= "//; s/"$//')" = "$1" ] || continue
        read -r x _ < <(window_geometry "$id" 2>/dev/null)
        ((x >= $2 && x < $3)) && { echo "$id"; return 0; }
    done
    return 1
}
# Succeeds when window $1 is above window $2 in the stacking order.
above() {
    local order
    order=$(stacking | tr ' ' '\n' | grep -n -x -e "$1" -e "$2" | cut -d: -f2 | tr '\n' ' ')
    [ "$order" = "$2 $1 " ]
}
LEFT_TANK=0
RIGHT_TANK=0
find_tanks() {
    LEFT_TANK=$(client VornaFishScr 0 1920) && RIGHT_TANK=$(client VornaFishScr 1920 3200)
}

start_aquarium
aquarium=$!
poll 60 0.2 find_tanks || fail "no tank on each monitor; log: $(cat "$SCRATCH/aquarium.log")"
poll 60 0.2 moving 1920x1080+0+0 1280x1024+1920+0 || fail "the tank at $STILL does not move"

# The menu at the pointer on the right monitor; at its corner, moved back
# onto that monitor, not onto the primary one.
xdotool mousemove 2500 500 click 3
read -r x y < <(wait_for_popup) || fail "no menu on the right monitor"
[ "$x,$y" = "2500,500" ] || fail "menu at $x,$y after a click at 2500,500"
press Escape
poll 10 0.1 popup_closed || fail "Escape left the menu open"
kill -0 "$aquarium" 2>/dev/null || fail "Escape on the menu ended the program"
xdotool mousemove 3100 1000 click 3
read -r x y < <(wait_for_popup) || fail "no menu in the right monitor's corner"
((x >= 1920 && x + 142 <= 3200 && y + 242 <= 1024)) || fail "menu at $x,$y is not inside the right monitor"
screenshot "$ARTIFACTS/menu_right_monitor.png"
press Escape
poll 10 0.1 popup_closed || fail "Escape left the menu open"

# Without a mouse: Shift+F10 and the Menu key open the menu at the centre of
# the tank that has the keyboard.
xdotool mousemove 2000 40 click 1
press shift+F10
read -r x y < <(wait_for_popup) || fail "no menu after Shift+F10"
[ "$x,$y" = "2560,512" ] || fail "Shift+F10: menu at $x,$y, not at the right tank's centre"
press Escape
poll 10 0.1 popup_closed || fail "Escape left the menu open"
xdotool mousemove 40 40 click 1
press Menu
read -r x y < <(wait_for_popup) || fail "no menu after the Menu key"
[ "$x,$y" = "960,540" ] || fail "Menu key: menu at $x,$y, not at the left tank's centre"
press Escape
poll 10 0.1 popup_closed || fail "Escape left the menu open"
kill -0 "$aquarium" 2>/dev/null || fail "the keyboard menus ended the program"

# Succeeds when dialog $1 (a title) is shown with its centre on the monitor
# $2..$3 and above tank $4 in the stacking order.
dialog_above() {
    local id x y w h
    id=$(client "$1" 0 3200) || return 1
    read -r x y w h < <(window_geometry "$id")
    ((x + w / 2 >= $2 && x + w / 2 < $3)) && above "$id" "$4"
}
# Opens item $1 of the menu at $2,$3 and checks that dialog $4 comes up above
# the tank there, and is still above it after a click on that tank.
open_and_click_tank() {
    local from=$(($2 < 1920 ? 0 : 1920)) to=$(($2 < 1920 ? 1920 : 3200))
    local tank=$LEFT_TANK
    (($2 < 1920)) || tank=$RIGHT_TANK
    choose_menu_item "$1" "$2" "$3" || fail "no menu for item $1 at $2,$3"
    poll 20 0.2 dialog_above "$4" "$from" "$to" "$tank" || fail "\"$4\" is not above its tank: $(stacking)"
    xdotool mousemove "$((from + 40))" 40 click 1
    sleep 1 # a window manager that raised the tank would have done so by now
    dialog_above "$4" "$from" "$to" "$tank" || fail "a click on the tank buried \"$4\": $(stacking)"
}
open_and_click_tank 2 2500 300 "Custom Music - Vornarium 1.0"
open_and_click_tank 3 600 300 "Custom Background - Vornarium 1.0"
# Both modeless dialogs stay above their tanks while the modal one runs.
open_and_click_tank 0 2500 300 "Fish Settings - Vornarium 1.0"
dialog_above "Custom Music - Vornarium 1.0" 1920 3200 "$RIGHT_TANK" || fail "the fish dialog buried the music dialog"
dialog_above "Custom Background - Vornarium 1.0" 0 1920 "$LEFT_TANK" || fail "the fish dialog buried the background dialog"
screenshot "$ARTIFACTS/dialogs_above_tanks.png"

# The link, in the fish dialog's lower left corner (9,332 to 122,344 of its
# 334 x 345 dialog units): the browser comes up above the tank it covers.
fish=$(client "Fish Settings - Vornarium 1.0" 1920 3200)
read -r x y w h < <(window_geometry "$fish")
xdotool mousemove $((x + w * 20 / 334)) $((y + h * 338 / 345)) click 1
poll 20 0.2 test -s "$SCRATCH/browser" || fail "the link did not run the opener"
browser=$(cat "$SCRATCH/browser")
# Above the tank of the monitor it came up on.
browser_in_front() {
    local x tank=$LEFT_TANK
    read -r x _ < <(window_geometry "$browser")
    ((x < 1920)) || tank=$RIGHT_TANK
    above "$browser" "$tank"
}
poll 20 0.2 browser_in_front || fail "the browser came up behind the tanks: $(stacking)"
screenshot "$ARTIFACTS/browser_in_front.png"
echo "dialogs_stay_in_view: ok"
