#!/usr/bin/env bash
# "  Add/Delete Fish" of the popup menu opens the fish dialog over the
# running aquarium. A key press in it changes the counts, which reach
# VornaSet.ini on the dialog's next save (every 500 ms); Escape closes it and
# the aquarium keeps running. The screenshots stay in BUILD/e2e-artifacts.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

CAPTION="Fish Settings - Vornarium 1.0"
SAVE_BUDGET=10 # seconds; a save is due every 500 ms, a busy machine may lag

# The 15 counts of section "Fish Number", blank-separated.
saved_counts() {
    awk -F= '/^\[/{section=$0} section=="[Fish Number]" && /^Fish[0-9]+=/{sub(/^Fish/, "", $1); c[$1]=$2}
        END{for (k = 0; k < 15; k++) printf "%s ", c[k]; print ""}' "$STORAGE/VornaSet.ini"
}

counts_are() {
    [ "$(saved_counts)" = "$1" ]
}

wait_for_counts() {
    poll "$SAVE_BUDGET" 0.1 counts_are "$1"
}

start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_file "$STORAGE/VornaSet.ini" || fail "no settings file"
wait_for_scene || fail "the aquarium never drew"

# The first item of the menu is the fish dialog.
choose_menu_item 0 700 300 || fail "no menu after a right click"
dialog=$(wait_for_window "$CAPTION" 30) || fail "no fish dialog; log: $(cat "$SCRATCH/aquarium.log")"
kill -0 "$aquarium" 2>/dev/null || fail "the program ended"
sleep 0.5
screenshot "$ARTIFACTS/fish_dialog.png"

# C clears every count; the dialog's save writes them.
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
zeros="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
for tries in 1 2 3; do
    press c
    wait_for_counts "$zeros" && break
done
[ "$(saved_counts)" = "$zeros" ] || fail "C did not reach the settings file: $(saved_counts)"

# A click on kind 7 and A twice: two fish of kind 7.
read -r dx dy _ < <(window_geometry "$dialog")
xdotool mousemove $((dx + 250)) $((dy + 135)) click 1
press a
press a
wait_for_counts "0 0 0 0 0 0 0 2 0 0 0 0 0 0 0 " || fail "A did not add kind 7: $(saved_counts)"
screenshot "$ARTIFACTS/fish_dialog_kind7.png"

press_until_closed Escape "$dialog" || fail "Escape left the dialog open"
kill -0 "$aquarium" 2>/dev/null || fail "closing the dialog ended the program"
echo "fish_dialog: ok"
