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
shown_at_1=$WHITE
press F1
poll 60 0.1 text_hidden || fail "the second F1 did not hide the overlay (white share $WHITE)"
screenshot "$ARTIFACTS/overlay_f1_hidden.png"

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
press Escape
wait_until_ended "$aquarium" 20 || fail "Escape did not end the program"

# At a device pixel ratio of 2 the screen has the same pixels, and the lines
# keep their size in them: the same share of the box, give or take the
# rounding of the glyphs' edges.
QT_SCALE_FACTOR=2 start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window at ratio 2; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "the aquarium never drew at ratio 2"
poll 90 0 hide_overlay || fail "F1 did not hide the overlay at ratio 2 (white share $WHITE)"
press F1
poll 60 0.1 text_shown || fail "F1 did not show the overlay at ratio 2 (white share $WHITE)"
screenshot "$ARTIFACTS/overlay_f1_ratio2.png"
echo "white share of the lines: $shown_at_1 at ratio 1, $WHITE at ratio 2"
awk -v a="$shown_at_1" -v b="$WHITE" 'BEGIN { exit !(b > 0.8 * a && b < 1.25 * a) }' ||
    fail "the lines cover $WHITE of the box at ratio 2, $shown_at_1 at ratio 1"
echo "overlay_f1: ok"
