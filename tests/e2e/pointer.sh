#!/usr/bin/env bash
# The mouse pointer over the aquarium: hidden as soon as it moves while the
# program is idle; shown over the open menu; shown after "  Add/Delete Fish"
# until the next command; hidden again after any other command.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

# Chooses item $1 (0..4) of the menu opened by a right click at 700,300; the
# dialog it opens (caption $2) is closed again, so the aquarium gets the mouse.
choose() {
    local dialog
    choose_menu_item "$1" 700 300 || fail "no menu"
    poll 10 0.1 popup_closed || fail "the menu stayed open after a choice"
    dialog=$(wait_for_window "$2" 30) || fail "no dialog \"$2\""
    press_until_closed Escape "$dialog" || fail "the dialog \"$2\" stayed open"
}

start_aquarium
aquarium=$!
frame=$(wait_for_window VornaFishScr) || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "the aquarium never drew"

move_to 500 500
poll 5 0.2 pointer_is hidden || fail "pointer shown over the idle aquarium"

xdotool click 3
wait_for_popup >/dev/null || fail "no menu"
move_to 560 560 # over the menu's items
poll 5 0.2 pointer_is visible || fail "pointer hidden over the menu"
press Escape
poll 10 0.1 popup_closed || fail "Escape left the menu open"
move_to 300 700
poll 5 0.2 pointer_is hidden || fail "pointer shown after the menu closed without a command"

choose 0 "Fish Settings - Vornarium 1.0" # "  Add/Delete Fish"
move_to 900 500
poll 5 0.2 pointer_is visible || fail "pointer hidden after Add/Delete Fish"
move_to 950 550
poll 5 0.2 pointer_is visible || fail "pointer hidden again before the next command"

choose 3 "Custom Background - Vornarium 1.0" # "  Custom Background"
move_to 900 500
poll 5 0.2 pointer_is hidden || fail "pointer shown after Custom Background"

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
press Escape
wait_until_ended "$aquarium" 10 && [ "$ENDED_CODE" = 0 ] || fail "Escape: $ENDED_CODE"
echo "pointer: ok"
