#!/usr/bin/env bash
# A right click and "  Aquarium Settings" open the aquarium dialog over the
# running tank. Page Down on the focused fog slider thins the fog: the tank
# behind the dialog changes and VornaSet.ini follows. Escape closes the
# dialog and the program runs on. The screenshots stay in
# BUILD/e2e-artifacts for a look.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

# Prints the value of key $1 of section "Aquarium Settings".
saved() {
    awk -F= -v key="$1" '/^\[/{in_section = ($0 == "[Aquarium Settings]")} in_section && $1 == key {print $2}' \
        "$STORAGE/VornaSet.ini"
}

# Waits up to 60 s until two screenshots of the tank left of the dialog,
# a moment apart, hardly differ (the overlay text has gone), and
# leaves the last one in $1.
wait_until_still() {
    local tries
    import -window root -crop 200x400+40+300 +repage "$1"
    for tries in $(seq 120); do
        sleep 0.2
        import -window root -crop 200x400+40+300 +repage "$SCRATCH/still.png"
        if [ "$(changed_pixels "$1" "$SCRATCH/still.png")" -lt 200 ]; then
            cp "$SCRATCH/still.png" "$1"
            return 0
        fi
        cp "$SCRATCH/still.png" "$1"
    done
    return 1
}

write_still_settings
sed -i 's/^CHECK VIEWS=0$/CHECK VIEWS=0\nFOGNONGDU=25/' "$STORAGE/VornaSet.ini"
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "the aquarium drew nothing"

# The second item of the popup menu is "  Aquarium Settings".
choose_menu_item 1 300 200 || fail "no menu after a right click"
dialog=$(wait_for_window "Aquarium Settings - Vornarium 1.0" 20) || fail "no aquarium dialog"
read -r dx dy dw dh < <(window_geometry "$dialog")
# Painted when the empty strip right of the hyperlink shows the dialog's
# face. Only small crops are taken: a whole-screen PNG of the running tank
# takes half a minute on a busy machine.
painted=0
for tries in $(seq 100); do
    import -window root -crop "100x8+$((dx + dw * 3 / 5))+$((dy + dh - 12))" +repage "$SCRATCH/face.png"
    greater "$(colour_fraction "$SCRATCH/face.png" 0 0 100 8 'rgb(239,239,239)')" 0.9 && painted=1 && break
    sleep 0.1
done
((painted)) || fail "the dialog never painted"
import -window root -crop "$((dw + 200))x$((dh + 200))+$((dx - 100))+$((dy - 100))" +repage \
    "$ARTIFACTS/aquarium_dialog.png"

# The fog slider stands at 37..52 x 62..163 of the template's 244 x 243
# units. A click on its groove above the thumb focuses it and thickens the
# fog by one page; that change is waited out.
xdotool mousemove $((dx + dw * 45 / 244)) $((dy + dh * 66 / 243)) click 1
for tries in $(seq 100); do
    [ "$(saved FOGNONGDU)" = 20 ] && break
    sleep 0.1
done
[ "$(saved FOGNONGDU)" = 20 ] || fail "the click on the fog slider saved FOGNONGDU=$(saved FOGNONGDU)"
wait_until_still "$SCRATCH/before.png" || fail "the tank never stood still"
cp "$SCRATCH/before.png" "$ARTIFACTS/aquarium_dialog_fog20.png"

# Page Down on the focused slider: no fog at all.
press Next
changed=0
for tries in $(seq 100); do
    import -window root -crop 200x400+40+300 +repage "$SCRATCH/after.png"
    changed=$(changed_pixels "$SCRATCH/before.png" "$SCRATCH/after.png")
    [ "$changed" -gt 20000 ] && break
    sleep 0.1
done
cp "$SCRATCH/after.png" "$ARTIFACTS/aquarium_dialog_fog25.png"
[ "$changed" -gt 20000 ] || fail "Page Down on the fog slider changed only $changed pixels of the tank"
[ "$(saved FOGNONGDU)" = 25 ] || fail "Page Down saved FOGNONGDU=$(saved FOGNONGDU)"

# Escape closes the dialog; the aquarium runs on.
press_until_closed Escape "$dialog" || fail "Escape left the dialog open"
kill -0 "$aquarium" 2>/dev/null || fail "closing the dialog ended the program"
echo "aquarium_dialog: ok"
