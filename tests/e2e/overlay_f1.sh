#!/usr/bin/env bash
# The overlay text shows at start-up and hides by itself; F1 shows it and
# hides it again. The picture is kept still (no fish, no bubbles, fixed
# camera in the middle), so pictures of the box where the four lines stand
# differ only by the text (and by a food flake that may sink through).
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

TEXT_PIXELS=3000 # the four lines change far more pixels than this
NOISE_PIXELS=1000
BOX=600x280+740+240 # around the lines on a 1920 x 1080 screen with the camera in the middle

# Writes a picture of the text box to $1.
text_box() {
    import -window root -crop "$BOX" +repage "$1"
}

# Takes pictures of the text box into $1 until it differs from picture $2 by
# more than TEXT_PIXELS ($3 = more) or by fewer than NOISE_PIXELS ($3 = less),
# for up to ten seconds: a busy machine may take a while to draw the next frame.
# Leaves the last count in CHANGED; fails when the wait runs out.
wait_for_box() {
    local tries
    for tries in $(seq 20); do
        sleep 0.5
        text_box "$1"
        CHANGED=$(changed_pixels "$2" "$1")
        if [ "$3" = more ]; then ((CHANGED > TEXT_PIXELS)) && return 0; fi
        if [ "$3" = less ]; then ((CHANGED < NOISE_PIXELS)) && return 0; fi
    done
    return 1
}

write_still_settings
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
xdotool mousemove 5 5
wait_for_scene || fail "the aquarium never drew"
screenshot "$ARTIFACTS/overlay_start.png"
text_box "$SCRATCH/first.png"

# The automatic hide, unless it came before the first picture (slow start).
for tries in $(seq 40); do
    sleep 0.5
    text_box "$SCRATCH/now.png"
    if (($(changed_pixels "$SCRATCH/first.png" "$SCRATCH/now.png") > TEXT_PIXELS)); then
        cp "$SCRATCH/first.png" "$SCRATCH/shown.png"
        sleep 0.5
        text_box "$SCRATCH/hidden.png"
        break
    fi
done
if [ ! -f "$SCRATCH/hidden.png" ]; then
    cp "$SCRATCH/first.png" "$SCRATCH/hidden.png"
    press F1
    wait_for_box "$SCRATCH/shown.png" "$SCRATCH/hidden.png" more || fail "the overlay never showed"
    press F1
    wait_for_box "$SCRATCH/now.png" "$SCRATCH/hidden.png" less || fail "F1 did not hide the overlay"
fi

# F1 shows it again, F1 hides it again.
press F1
wait_for_box "$SCRATCH/f1_shown.png" "$SCRATCH/hidden.png" more ||
    fail "F1 did not show the overlay ($CHANGED pixels changed)"
screenshot "$ARTIFACTS/overlay_f1_shown.png"
shown_again=$(changed_pixels "$SCRATCH/shown.png" "$SCRATCH/f1_shown.png")
((shown_again < NOISE_PIXELS)) || fail "F1 showed something else than the overlay ($shown_again pixels)"
press F1
wait_for_box "$SCRATCH/f1_hidden.png" "$SCRATCH/hidden.png" less ||
    fail "the second F1 did not hide it ($CHANGED pixels)"
screenshot "$ARTIFACTS/overlay_f1_hidden.png"

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
echo "overlay_f1: ok"
