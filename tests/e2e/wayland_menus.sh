#!/usr/bin/env bash
# The menu and the dialogs on two outputs of a Wayland compositor (weston
# nested in the X server, one X window per output, side by side): F1 works
# from the start, before any click; a right click on either output opens the
# menu at the pointer on that output, and Escape closes the menu alone; the
# Menu key and Shift+F10 open it from the keyboard, whose keys then work it.
# Skipped (exit 77) where weston is not installed.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/weston_two_outputs.bash"

start_weston_two_outputs dialogs-tanks
# The picture kept still, so that the overlay's white lines tell themselves apart.
write_still_settings
start_wayland_aquarium
poll 90 0.2 tanks_shown || fail "the outputs show no tanks; log: $(cat "$SCRATCH/aquarium.log")"

# The share of white pixels on output $1 (0 or 1), left in SHARE.
white_share() { output_share "$1" 'rgb(255,255,255)'; }
overlay_shown() { white_share 1 && greater "$SHARE" 0.004; }
overlay_hidden() { white_share 1 && greater 0.001 "$SHARE"; }
focus_output() { timeout 2 xdotool windowfocus --sync "$(output_window "screen$1")" 2>/dev/null || true; }

# F1 before any click: the start-up overlay goes by itself, then F1 shows it.
poll 60 0.2 overlay_hidden || fail "the start-up overlay stays (white share $SHARE)"
focus_output 1
press F1
poll 20 0.1 overlay_shown || fail "F1 at start did nothing (white share $SHARE)"
press F1
poll 20 0.1 overlay_hidden || fail "the second F1 did not hide the overlay (white share $SHARE)"

menu_gone() { ! menu_at "$@"; }
# Opens the menu with one right click at $1,$2 (on the output's X window),
# once the pointer has moved there, as a hand moves it: the first click
# must open it. The screenshot of a miss is kept.
open_menu() {
    move_to "$1" "$2"
    xdotool click 3
    poll 10 0.2 menu_at "$1" "$2" && return 0
    screenshot "$ARTIFACTS/wayland_no_menu.png"
    return 1
}

for output in 0 1; do
    x=$((output * 640 + 200)) y=60
    open_menu "$x" "$y" || fail "no menu at the pointer on output $output"
    screenshot "$ARTIFACTS/wayland_menu_output$output.png"
    press Escape
    poll 10 0.2 menu_gone "$x" "$y" || fail "Escape left the menu open on output $output"
    kill -0 "$aquarium" 2>/dev/null || fail "Escape on the menu ended the program"
done

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"

# The menu from the keyboard, its corner at the centre of the tank that has the keyboard,
# moved up so that it stays on its 360-pixel output (top at 360 - 242). The
# keys then reach the menu, not the tank: Escape closes the menu alone, and
# Up (round to the last item) and Enter choose Exit.
# Keys go down and up as a hand types them: weston takes a menu's grab only
# with the serial of its newest key event, so four events sent at once by
# xdotool would make the press's serial stale before the grab request comes.
menu_key_on() {
    local output=$1 x=$(($1 * 640 + 320)) y=118
    move_to $((output * 640 + 100)) 300
    xdotool click 1 # the tank clicked takes weston's keyboard
    focus_output "$output" # and the X window of its output the X keyboard
    shift
    local keys=("$@") i opened=yes
    xdotool keydown "$@"
    poll 10 0.2 menu_at "$x" "$y" || opened=no
    [ $opened = yes ] || screenshot "$ARTIFACTS/wayland_no_key_menu.png"
    # Up again whatever happened: a key left down stays down in the X server.
    for ((i = ${#keys[@]} - 1; i >= 0; i--)); do xdotool keyup "${keys[$i]}"; done
    [ $opened = yes ] || fail "$* on output $output opened no menu at $x,$y (screenshot wayland_no_key_menu.png)"
    MENU_X=$x MENU_Y=$y
}
menu_key_on 0 Menu
screenshot "$ARTIFACTS/wayland_key_menu_output0.png"
press Escape
poll 10 0.2 menu_gone "$MENU_X" "$MENU_Y" || fail "Escape left the keyboard's menu open"
kill -0 "$aquarium" 2>/dev/null || fail "Escape on the keyboard's menu ended the program"
menu_key_on 1 shift F10
press Up
press Return
wait_until_ended "$aquarium" 20 || fail "Up and Enter in the menu did not choose Exit"
[ "$ENDED_CODE" = 0 ] || fail "Exit from the keyboard's menu: exit code $ENDED_CODE"
echo "wayland_menus: ok"
