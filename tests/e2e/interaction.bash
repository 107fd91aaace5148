# Helpers for the scripts that drive the aquarium with the mouse and the
# keyboard: screenshots, the popup menu's window, pixel checks and the
# pointer's visibility. Source it after common.bash.

CONVERT=/usr/bin/convert
ARTIFACTS="$BUILD/e2e-artifacts"
mkdir -p "$ARTIFACTS"

# Writes a screenshot of the whole screen to $1.
screenshot() {
    import -window root "$1"
}

# Prints "visible" or "hidden": the X pointer as it is drawn now.
pointer_state() {
    "$BUILD/vornarium-cursor-probe" | awk '{print $1}'
}

# Moves the pointer to $1,$2 in two steps, so the window under it sees motion.
move_to() {
    xdotool mousemove "$(($1 - 3))" "$(($2 - 3))"
    sleep 0.2
    xdotool mousemove "$1" "$2"
    sleep 0.4
}

# Prints "X Y" of the open popup menu (a viewable top-level window of
# 142 x 242 pixels), or nothing.
popup_position() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ && /142x242/ {print $1}'); do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            xwininfo -id "$id" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'
            return 0
        fi
    done
}

# Prints the popup menu's position once it is open (after a moment to
# paint); fails while it is not.
popup_open() {
    local position
    position=$(popup_position)
    [ -n "$position" ] || return 1
    sleep 0.3
    echo "$position"
}

# Waits up to 10 s for the popup menu and prints its position.
wait_for_popup() {
    poll 10 0.1 popup_open
}

popup_closed() {
    [ -z "$(popup_position)" ]
}

# Opens the popup menu with a right click at $2,$3 (300,300 when not given)
# and chooses its item $1: 0 fish, 1 aquarium settings, 2 music, 3 background
# picture, 4 exit. Fails when no menu opens.
choose_menu_item() {
    local x y
    xdotool mousemove "${2:-300}" "${3:-300}" click 3
    read -r x y < <(wait_for_popup) || return 1
    xdotool mousemove $((x + 70)) $((y + 1 + $1 * 48 + 24))
    sleep 0.3
    xdotool click 1
}

# Prints "X Y WIDTH HEIGHT" of window $1: its screen position and size.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# Fraction (0..1) of the pixels of image $1 in the box $4 x $5 at $2,$3 whose
# colour is within 3% of $6 (an ImageMagick colour such as "rgb(1,2,3)").
colour_fraction() {
    # The matching pixels become transparent; the mean of the inverted alpha
    # is their share (pixels that were white already do not count).
    "$CONVERT" "$1" -crop "$4x$5+$2+$3" +repage -alpha off -fuzz 3% -transparent "$6" \
        -alpha extract -negate -format '%[fx:mean]' info:
}

# Number of pixels that differ by more than 10% between images $1 and $2.
changed_pixels() {
    # compare's own exit status only says whether the images differ.
    { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true; } | awk '{print int($1)}'
}

# True when $1 > $2 (decimal numbers).
greater() {
    awk -v a="$1" -v b="$2" 'BEGIN{exit !(a > b)}'
}

# A settings file that keeps the picture still: no fish, no bubbles, the
# camera fixed in the middle. Only the overlay and the odd food flake change.
write_still_settings() {
    mkdir -p -m 0700 "$STORAGE"
    {
        echo "[Aquarium Settings]"
        echo "QIPAONUM=1000"
        echo "CHECK VIEWS=0"
        echo "VIEWSLEFTRIGHT=3500"
        echo "VIEWSNEARFAR=500"
        echo "[Fish Number]"
        for kind in $(seq 0 14); do echo "Fish$kind=0"; done
    } >"$STORAGE/VornaSet.ini"
}

# Succeeds once the aquarium has drawn over the frame's black background.
scene_drawn() {
    import -window root -crop 200x800+860+140 +repage "$SCRATCH/scene.png"
    greater 0.5 "$(colour_fraction "$SCRATCH/scene.png" 0 0 200 800 'rgb(0,0,0)')"
}

# Waits up to 60 s until the aquarium has drawn its first frames.
wait_for_scene() {
    poll 60 0.5 scene_drawn
}

# Succeeds when the X pointer is drawn as $1 ("visible" or "hidden").
pointer_is() {
    [ "$(pointer_state)" = "$1" ]
}

# Clicks the dialog-unit point $2,$3 of dialog window $1, whose template is
# $4 x $5 units.
click_unit() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    xdotool mousemove $((x + ($2 * w + $4 / 2) / $4)) $((y + ($3 * h + $5 / 2) / $5))
    sleep 0.3
    xdotool click 1
}

# Opens the dialog called $2 with menu item $1 and prints its id. The dialogs
# exist once the first tank has started up: until then the item shows nothing.
# The menu opens at 100,100, away from the centred dialogs.
open_dialog() {
    local id
    for _ in 1 2 3 4 5 6; do
        choose_menu_item "$1" 100 100 >/dev/null 2>&1 || true
        if id=$(wait_for_window "$2" 10); then
            echo "$id"
            return 0
        fi
    done
    return 1
}

