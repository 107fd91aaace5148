#!/usr/bin/env bash
# What a screen reader finds over AT-SPI (a private session bus with
# at-spi2-core's bus launcher, Qt's bridge switched on): every shown control
# of the music, background, aquarium and fish dialogs, with its role, name,
# states and value, is written to BUILD/e2e-artifacts/atspi-*.txt. Every one
# has a name; the controls kept hidden are absent; the sliders say what the
# user means; the fish sheet is a list of the 15 kinds.
if [ -z "${VORNARIUM_PRIVATE_BUS:-}" ]; then
    VORNARIUM_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
WALK="$(dirname "$0")/probe/atspi_walk.py"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$SCRATCH/atspi.log" 2>&1 &
STARTED+=($!)
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
poll 30 0.2 bus_up || fail "the accessibility bus did not start: $(cat "$SCRATCH/atspi.log")"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
aquarium=$!
STARTED+=("$aquarium")
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_scene || fail "the aquarium never drew"

# Walks the window titled $1 into $2 once it is there.
walk() { /usr/bin/python3 "$WALK" "$1" >"$2" 2>>"$SCRATCH/walk.log"; }
# Opens menu item $1, waits for dialog $2 and walks it into atspi-$3.txt.
walk_dialog() {
    choose_menu_item "$1" || fail "no menu for item $1"
    wait_for_window "$2" 30 >/dev/null || fail "\"$2\" did not open"
    poll 30 0.5 walk "$2" "$ARTIFACTS/atspi-$3.txt" || fail "\"$2\" is not in the AT-SPI tree: $(cat "$SCRATCH/walk.log")"
    grep -q '^1|' "$ARTIFACTS/atspi-$3.txt" || fail "\"$2\" shows no controls over AT-SPI"
    # Every control is named (panels only group: the table's corner is one).
    local unnamed
    unnamed=$(awk -F'|' '$1 > 0 && $3 == "" && $2 != "filler" && $2 != "panel"' "$ARTIFACTS/atspi-$3.txt")
    [ -z "$unnamed" ] || fail "\"$2\": controls without a name: $unnamed"
}
# Succeeds when walk $1 has a line whose role is $2, name $3 and, when
# given, value $4 and description $5.
has() {
    awk -F'|' -v role="$2" -v name="$3" -v value="${4-}" -v description="${5-}" \
        '$2 == role && $3 == name && (value == "" || $5 == value) && (description == "" || $6 == description) {found = 1}
         END {exit !found}' "$ARTIFACTS/atspi-$1.txt"
}

walk_dialog 2 "Custom Music - Vornarium 1.0" music
has music slider Volume 1000 "100 %" || fail "the volume slider: $(grep -i volume "$ARTIFACTS/atspi-music.txt")"
has music "radio button" "Repeat One" || fail "no Repeat One in the music dialog"
grep -q 'Static' "$ARTIFACTS/atspi-music.txt" && fail "the hidden media control is in the music dialog's tree"
press_until_closed Escape "$(first_window "Custom Music - Vornarium 1.0")" || fail "Escape left the music dialog open"

walk_dialog 3 "Custom Background - Vornarium 1.0" background
has background "check box" "Use your own image" || fail "no own-image check in the background dialog"
has background "text" "Interval in seconds" || fail "no interval box in the background dialog"
press_until_closed Escape "$(first_window "Custom Background - Vornarium 1.0")" || fail "Escape left it open"

walk_dialog 1 "Aquarium Settings - Vornarium 1.0" aquarium
has aquarium slider Light 0 "100 %" || fail "the Light slider: $(grep Light "$ARTIFACTS/atspi-aquarium.txt")"
has aquarium slider "Bubble Count" 100 "900 bubbles" || fail "the bubble slider does not count bubbles"
awk -F'|' '$2 == "push button" && $3 == "Color of light" && $6 ~ /^#[0-9a-f]+$/ && length($6) == 7 {found = 1} END {exit !found}' \
    "$ARTIFACTS/atspi-aquarium.txt" || fail "the colour swatch does not say its colour"
grep -q 'Gradually Colorqj\|Show Lights' "$ARTIFACTS/atspi-aquarium.txt" && fail "hidden controls in the aquarium dialog's tree"
press_until_closed Escape "$(first_window "Aquarium Settings - Vornarium 1.0")" || fail "Escape left it open"

walk_dialog 0 "Fish Settings - Vornarium 1.0" fish
has fish list "Fish kinds" || fail "no list of kinds in the fish dialog"
[ "$(awk -F'|' '$2 == "list item"' "$ARTIFACTS/atspi-fish.txt" | wc -l)" = 15 ] || fail "the sheet does not list 15 kinds"
has fish "list item" Koi || fail "no Koi in the sheet"
press_until_closed Escape "$(first_window "Fish Settings - Vornarium 1.0")" || fail "Escape left it open"

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
echo "screen_reader_walk: ok"
