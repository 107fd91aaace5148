#!/usr/bin/env bash
# F1 shows the overlay text and F1 hides it again, through the real window.
# (That the overlay shows at start-up and hides after 100 frames is checked
# frame by frame, headless, in the unit tests.) The picture is kept still: no
# fish, no bubbles, the camera fixed in the middle. The four lines are drawn
# plain white over the water, so the share of white pixels in the box where
# they stand tells whether they show.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

BOX=600x280+740+240 # around the lines on a 1920 x 1080 screen with the camera in the middle
SHOWN=0.02          # the lines cover several per cent of the box
HIDDEN=0.002
WHITE=none

# The share of white pixels in the box, left in WHITE.
white_share() {
    import -window root -crop "$BOX" +repage "$SCRATCH/box.png"
    WHITE=$(colour_fraction "$SCRATCH/box.png" 0 0 600 280 'rgb(255,255,255)')
}
text_shown() {
    white_share
    greater "$WHITE" "$SHOWN"
}
text_hidden() {
    white_share
    greater "$HIDDEN" "$WHITE"
}

# While the overlay shows, presses F1 and waits for it to go. A press that
# comes just after the start-up overlay went by itself shows it again; the
# next round hides it.
hide_overlay() {
    text_hidden && return 0
    press F1
    poll 30 0.2 text_hidden
}

write_still_settings
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
xdotool mousemove 5 5
wait_for_scene || fail "the aquarium never drew"
poll 90 0 hide_overlay || fail "F1 did not hide the overlay (white share $WHITE)"
screenshot "$ARTIFACTS/overlay_f1_before.png"

# From hidden, F1 shows the lines for 100 frames, and F1 hides them at once.
press F1
poll 60 0.1 text_shown || fail "F1 did not show the overlay (white share $WHITE)"
screenshot "$ARTIFACTS/overlay_f1_shown.png"
press F1
poll 60 0.1 text_hidden || fail "the second F1 did not hide the overlay (white share $WHITE)"
screenshot "$ARTIFACTS/overlay_f1_hidden.png"

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
echo "overlay_f1: ok"
