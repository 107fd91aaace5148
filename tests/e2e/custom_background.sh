#!/usr/bin/env bash
# The user's own background: a saved list with "Use your own image" on shows
# its picture behind the fish, under a white fixed tint. "  Custom Background"
# shows the dialog with the shown picture's row "ON"; Escape hides it and
# the settings file holds the list. A picture added in the dialog and left
# unsaved when the program ends through the menu's Exit still shows at the
# next start. The screenshots stay in BUILD/e2e-artifacts for a look.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

DIALOG="Custom Background - Vornarium 1.0"
PICTURES="$SCRATCH/pictures"
mkdir -p "$PICTURES"
# One-colour pictures: magenta-red and a teal, far from the water's colours.
"$CONVERT" -size 64x64 'xc:rgb(220,40,120)' "$PICTURES/rose.png"
"$CONVERT" -size 64x64 'xc:rgb(30,190,170)' "$PICTURES/teal picture.png"

# Still settings with three fish of kind 0, a white fixed tint, and $1 as
# the "Custom Images" section.
write_settings() {
    write_still_settings
    sed -i 's/^Fish0=0$/Fish0=3/' "$STORAGE/VornaSet.ini"
    {
        echo "FRONT GUDING=1"
        echo "FRONTCOLOR=16777215"
        echo "FRONT AUTOJIANBIAN=0"
    } >"$SCRATCH/tint"
    sed -i "/^\[Aquarium Settings\]$/r $SCRATCH/tint" "$STORAGE/VornaSet.ini"
    printf '%s\n' "[Custom Images]" "$@" >>"$STORAGE/VornaSet.ini"
}

# Fraction of a band across the middle of the screen (above and below the
# fish's depth) that shows colour $1 of a picture.
picture_fraction() {
    local shot="$SCRATCH/tank.png"
    screenshot "$shot"
    "$CONVERT" "$shot" -crop 1600x120+160+60 +repage -alpha off -fuzz 12% -fill white -opaque "$1" \
        -fill black +opaque white -colorspace Gray -format '%[fx:mean]' info:
}

picture_covers() {
    greater "$(picture_fraction "$1")" 0.8
}
# Waits up to 60 s until colour $1 covers most of the band.
wait_for_picture() {
    poll 60 0.5 picture_covers "$1"
}

# Geometry of the dialog window $1: sets DX, DY (screen position) and DW, DH.
dialog_geometry() {
    read -r DX DY DW DH < <(window_geometry "$1")
}

# Screen position of the dialog-unit point $1,$2 of the dialog (248 x 135 units).
unit_point() {
    echo $((DX + ($1 * DW + 124) / 248)) $((DY + ($2 * DH + 67) / 135))
}

# Prints the id of the open file chooser: the viewable top-level window
# wider than the dialog and narrower than the screen.
file_chooser() {
    local id width
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        width=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
        if ((width > DW + 100 && width < 1800)); then
            echo "$id"
            return 0
        fi
    done
}

# Width in pixels of the blue text in the "State" cell of list row $2 in
# screenshot $1 (0 when there is no such row). The column is the list's last
# 50 pixels (the path column takes the rest); text lines are found as runs of
# pixel rows holding blue.
state_text_width() {
    local top right
    read -r _ top < <(unit_point 10 26)
    read -r right _ < <(unit_point 241 26)
    "$CONVERT" "$1" -crop "46x$(((87 * DH + 67) / 135))+$((right - 50))+$top" +repage -alpha off \
        -fuzz 30% -fill black -opaque 'rgb(0,0,255)' -fill white +opaque black txt:- |
        awk -F'[,: ]+' -v row="$2" '
            NR > 1 && /#000000/ { if (!($2 in lo) || $1 < lo[$2]) lo[$2] = $1; if ($1 > hi[$2]) hi[$2] = $1 }
            END {
                # Runs of at least 4 pixel rows are text lines; a stray pixel is not.
                line = -1; last = -10
                for (y = 0; y < 2000; y++) {
                    if (!(y in lo)) continue
                    if (y > last + 1) {
                        if (line >= 0 && last - first < 3) line--
                        line++; a[line] = 1000; b[line] = -1; first = y
                    }
                    if (lo[y] < a[line]) a[line] = lo[y]
                    if (hi[y] > b[line]) b[line] = hi[y]
                    last = y
                }
                if (line >= 0 && last - first < 3) line--
                print (row <= line) ? b[row] - a[row] + 1 : 0
            }'
}

# 1. A saved list with the box checked: the first picture shows at start.
write_settings "OwnImage=1" "RepeatImage=1" "ImageSum=2" "ImageList0=$PICTURES/rose.png" \
    "ImageList1=$PICTURES/teal picture.png"
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_picture 'rgb(220,40,120)' || fail "the saved picture does not show ($(picture_fraction 'rgb(220,40,120)'))"
screenshot "$ARTIFACTS/custom_background_tank.png"

# 2. "  Custom Background" shows the dialog centred, the shown row "ON".
choose_menu_item 3 || fail "no popup menu"
dialog=$(wait_for_window "$DIALOG" 20) || fail "no dialog after the menu command"
dialog_geometry "$dialog"
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
((DX == (screen_w - DW) / 2 && DY == (screen_h - DH) / 2)) ||
    ((DX - (screen_w - DW) / 2 < 2 && (screen_w - DW) / 2 - DX < 2)) || fail "dialog at $DX,$DY is not centred"
# The list fills in once the dialog is up: look until its rows are drawn.
rows_read_on_off() {
    screenshot "$ARTIFACTS/custom_background_dialog.png"
    on=$(state_text_width "$ARTIFACTS/custom_background_dialog.png" 0)
    off=$(state_text_width "$ARTIFACTS/custom_background_dialog.png" 1)
    ((on > 5 && off > on))
}
poll 20 0.5 rows_read_on_off || fail "row 0 does not read ON beside an OFF row (text widths $on and $off)"

# 3. Escape hides it and saves the list; the program keeps running.
rm -f "$STORAGE/VornaSet.ini"
xdotool windowactivate "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
press_until_closed Escape "$dialog" || fail "Escape left the dialog open"
wait_for_file "$STORAGE/VornaSet.ini" 10 || fail "hiding the dialog saved nothing"
grep -qx "ImageList0=$PICTURES/rose.png" "$STORAGE/VornaSet.ini" || fail "list not saved: $(cat "$STORAGE/VornaSet.ini")"
grep -qx "ImageList1=$PICTURES/teal picture.png" "$STORAGE/VornaSet.ini" || fail "second picture not saved"
grep -qx "ImageSum=2" "$STORAGE/VornaSet.ini" || fail "count not saved"
kill -0 "$aquarium" 2>/dev/null || fail "hiding the dialog ended the program"
press Escape
wait_until_ended "$aquarium" 20 || fail "Escape did not end the program"

# 4. A picture added in the shown dialog, then Exit from the menu without
# closing the dialog: the next start shows it.
write_settings "OwnImage=1" "ImageSum=0"
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window on the second start; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "no scene on the second start; log: $(cat "$SCRATCH/aquarium.log")"
choose_menu_item 3 || fail "no popup menu"
dialog=$(wait_for_window "$DIALOG" 20) || fail "no dialog on the second start"
dialog_geometry "$dialog"
read -r x y < <(unit_point 32 122)
xdotool mousemove "$x" "$y" click 1 # "Add Image"
chooser=""
for tries in $(seq 100); do
    chooser=$(file_chooser)
    [ -n "$chooser" ] && break
    sleep 0.1
done
[ -n "$chooser" ] || fail "no file chooser after Add Image"
sleep 0.5
xdotool type --delay 20 "$PICTURES/teal picture.png"
press Return
wait_for_picture 'rgb(30,190,170)' || fail "the added picture does not show"
choose_menu_item 4 || fail "no popup menu" # Exit, with the dialog still shown
wait_until_ended "$aquarium" 20 || fail "Exit did not end the program"
[ "$ENDED_CODE" = 0 ] || fail "Exit gave exit code $ENDED_CODE"
grep -qx "ImageList0=$PICTURES/teal picture.png" "$STORAGE/VornaSet.ini" || fail "the added picture was not saved"

start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window on the third start"
wait_for_picture 'rgb(30,190,170)' || fail "the picture added before Exit does not show at the next start"
screenshot "$ARTIFACTS/custom_background_after_exit.png"
echo "custom_background: ok"
