#!/usr/bin/env bash
# The dialogs on two outputs of a Wayland compositor (weston nested in the X
# server, one X window per output, side by side): a dialog chosen from the
# menu of either output's tank comes up on that output, in front of its
# tank, and the other output's tank stays in full screen; the music dialog
# moves with the output it is asked from. Screenshots of each output with
# its dialog go to the artifacts. Skipped (exit 77) where weston is not
# installed.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/weston_two_outputs.bash"

start_weston_two_outputs dialogs-outputs
write_still_settings
start_wayland_aquarium
poll 90 0.2 tanks_shown || fail "the outputs show no tanks; log: $(cat "$SCRATCH/aquarium.log")"

# The share of output $1 (0 or 1) in the dialogs' window colour, left in
# SHARE; the tanks show next to none of it.
dialog_share() { output_share "$1" 'rgb(239,239,239)'; }
# A dialog shows on output $1 and none on the other.
dialog_on() {
    dialog_share $((1 - $1)) && greater 0.01 "$SHARE" || return 1
    dialog_share "$1" && greater "$SHARE" 0.1
}
no_dialog() { dialog_share 0 && greater 0.01 "$SHARE" && dialog_share 1 && greater 0.01 "$SHARE"; }
# Weston's panel, dark, covers the top rows of output $1: its tank is not in
# full screen above it. (The tanks' water is light there.)
panel_on() {
    import -window root -crop "640x32+$(($1 * 640))+0" +repage "$SCRATCH/top.png"
    greater 0.3 "$(convert "$SCRATCH/top.png" -colorspace Gray -format '%[fx:mean]' info:)"
}
tanks_in_full_screen() { ! panel_on 0 && ! panel_on 1; }
poll 60 0.2 no_dialog || fail "a dialog shows before any was asked for (share $SHARE)"
poll 30 0.2 tanks_in_full_screen || fail "a tank is not in full screen at the start"

# Chooses menu item $2 (1 aquarium settings, 2 music) on output $1, then
# waits for its dialog there and closes it with Escape.
dialog_from() {
    local output=$1 item=$2 name=$3 x y
    x=$((output * 640 + 120)) y=40
    move_to "$x" "$y"
    xdotool click 3
    poll 10 0.2 menu_at "$x" "$y" || fail "no menu on output $output"
    xdotool mousemove $((x + 70)) $((y + 1 + item * 48 + 24))
    sleep 0.4
    xdotool click 1
    poll 20 0.2 dialog_on "$output" ||
        { screenshot "$ARTIFACTS/wayland_${name}_missing_output$output.png"; fail "the $name dialog from output $output is not shown there (share $SHARE)"; }
    import -window root -crop "${OUTPUTS[$output]}" +repage "$ARTIFACTS/wayland_${name}_output$output.png"
    ! panel_on $((1 - output)) || { screenshot "$ARTIFACTS/wayland_${name}_lowered_output$output.png"
        fail "the tank on the other output left full screen for the $name dialog"; }
    press Escape
    poll 20 0.2 no_dialog || fail "Escape left the $name dialog open on output $output"
    kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
}

dialog_from 1 2 music
dialog_from 0 2 music
dialog_from 1 2 music
dialog_from 1 1 aquarium
dialog_from 0 1 aquarium
echo "wayland_dialogs: ok"
