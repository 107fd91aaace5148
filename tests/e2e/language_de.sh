#!/usr/bin/env bash
# With LANG=de_DE.UTF-8 (and no other locale variable) the aquarium speaks
# German: the menu's items and the four dialogs' titles and captions come
# from the German catalogue. Each dialog opens from its menu item under its
# German title, is photographed and closed with Escape; "Beenden" ends the
# program with exit code 0. The screenshots (the menu and a crop of each
# dialog) stay in BUILD/e2e-artifacts for a look.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

# Window $1 photographed into $2 once it shows more than one flat colour.
crop_when_drawn() {
    local x y w h
    read -r x y w h < <(window_geometry "$1") || return 1
    screenshot "$SCRATCH/screen.png" || return 1
    "$CONVERT" "$SCRATCH/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$2"
    [ "$("$CONVERT" "$2" -format '%[fx:int(1000*standard_deviation)]' info:)" -gt 20 ]
}

env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "the aquarium never drew"

xdotool mousemove 700 300 click 3
read -r x y < <(wait_for_popup) || fail "no menu after a right click"
screenshot "$SCRATCH/menu-screen.png"
"$CONVERT" "$SCRATCH/menu-screen.png" -crop "142x242+$x+$y" +repage "$ARTIFACTS/language_de_menu.png"
press Escape
poll 10 0.1 popup_closed || fail "Escape left the menu open"

# The menu's items in order, each with the German title of its dialog.
titles=("Fisch-Einstellungen - Vornarium 1.0" "Aquarium-Einstellungen - Vornarium 1.0"
    "Eigene Musik - Vornarium 1.0" "Eigener Hintergrund - Vornarium 1.0")
names=(fish aquarium music background)
for item in 0 1 2 3; do
    choose_menu_item "$item" 700 300 || fail "no menu for item $item"
    dialog=$(wait_for_window "${titles[$item]}" 30) ||
        fail "no dialog \"${titles[$item]}\"; log: $(cat "$SCRATCH/aquarium.log")"
    poll 10 0.2 crop_when_drawn "$dialog" "$ARTIFACTS/language_de_${names[$item]}.png" ||
        fail "the ${names[$item]} dialog never drew"
    press_until_closed Escape "$dialog" || fail "Escape left the ${names[$item]} dialog open"
    kill -0 "$aquarium" 2>/dev/null || fail "the program ended with the ${names[$item]} dialog"
done

# "  Beenden", the fifth item, ends the program.
choose_menu_item 4 700 300 || fail "no menu for Beenden"
wait_until_ended "$aquarium" 10 || fail "the program still runs after Beenden"
[ "$ENDED_CODE" = 0 ] || fail "Beenden gave exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
echo "language_de: ok"
