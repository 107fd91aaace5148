#!/usr/bin/env bash
# A right click opens the popup menu at the pointer: five owner-drawn items
# of 140 x 48 pixels, each with its icon and text. Near the bottom-right
# corner of the screen the menu moves so that it stays on the screen.
# Closing it without a choice leaves the program running; "  Exit" ends the
# program at once with exit code 0. The screenshots stay in
# BUILD/e2e-artifacts for a look.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

# Every item of the menu at $2,$3 in screenshot $1 shows its background,
# an icon in the left column and a text beside it.
check_items() {
    local shot="$SCRATCH/menu.png" item top column cell
    "$CONVERT" "$1" -crop "142x242+$2+$3" +repage "$shot"
    [ "$(colour_fraction "$shot" 0 0 1 242 'rgb(128,128,128)')" = 1 ] || fail "no frame at the menu's left edge"
    for item in 0 1 2 3 4; do
        top=$((1 + 48 * item))
        # Below the icon (centred in the row's height, level with the text),
        # the column is plain; right of the text, the cell is plain.
        column=$(colour_fraction "$shot" 1 $((top + 38)) 24 9 'rgb(219,216,209)')
        cell=$(colour_fraction "$shot" 121 $((top + 3)) 18 10 'rgb(249,248,247)')
        if ! greater "$column" 0.95 || ! greater "$cell" 0.95; then
            # The item under the pointer is drawn selected: blue-grey inside a black frame.
            column=$(colour_fraction "$shot" 2 $((top + 38)) 23 8 'rgb(177,185,207)')
            cell=$(colour_fraction "$shot" 121 $((top + 3)) 17 10 'rgb(177,185,207)')
        fi
        greater "$column" 0.95 || fail "item $item: icon column colour ($column)"
        greater "$cell" 0.95 || fail "item $item: text cell colour ($cell)"
        # The icon and the text cover part of their boxes.
        greater 0.85 "$(colour_fraction "$shot" 4 $((top + 13)) 22 22 'rgb(219,216,209)')" ||
            greater 0.85 "$(colour_fraction "$shot" 3 $((top + 12)) 22 22 'rgb(177,185,207)')" ||
            fail "item $item: no icon"
        greater 0.95 "$(colour_fraction "$shot" 34 $((top + 16)) 70 16 'rgb(249,248,247)')" ||
            greater 0.95 "$(colour_fraction "$shot" 34 $((top + 16)) 70 16 'rgb(177,185,207)')" ||
            fail "item $item: no text"
    done
}

start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "the aquarium never drew"
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

# Near the bottom-right corner the menu is moved onto the screen.
xdotool mousemove $((screen_w - 10)) $((screen_h - 10)) click 3
read -r x y < <(wait_for_popup) || fail "no menu after a right click in the corner"
((x + 142 <= screen_w && y + 242 <= screen_h)) || fail "menu at $x,$y runs off the screen"
screenshot "$ARTIFACTS/popup_menu_corner.png"
check_items "$ARTIFACTS/popup_menu_corner.png" "$x" "$y"

# Escape closes it without a command: the program keeps running.
press Escape
poll 10 0.1 popup_closed || fail "Escape left the menu open"
kill -0 "$aquarium" 2>/dev/null || fail "closing the menu ended the program"

# A right click opens it with its top-left corner at the pointer.
xdotool mousemove 800 400 click 3
read -r x y < <(wait_for_popup) || fail "no menu after a right click"
[ "$x,$y" = "800,400" ] || fail "menu at $x,$y instead of at the pointer"
screenshot "$ARTIFACTS/popup_menu.png"
check_items "$ARTIFACTS/popup_menu.png" "$x" "$y"

# "  Exit", the fifth item, ends the program with exit code 0.
xdotool mousemove $((x + 70)) $((y + 1 + 4 * 48 + 24))
sleep 0.3
screenshot "$ARTIFACTS/popup_menu_exit_selected.png"
xdotool click 1
wait_until_ended "$aquarium" 10 || fail "the program still runs after Exit"
[ "$ENDED_CODE" = 0 ] || fail "Exit gave exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
echo "popup_menu: ok"
