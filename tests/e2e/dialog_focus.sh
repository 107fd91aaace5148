#!/usr/bin/env bash
# Without a window manager nothing else hands out the keyboard: a modeless
# dialog opened from the popup menu must take it itself, every time. The music
# and background dialogs are opened 32 times in turn and Escape is pressed
# without aiming it anywhere: each time the dialog must close and the
# aquarium (for which Escape means the end) must go on.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

dialog_closed() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

start_own_x_server bare
write_still_settings
start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"

for open in $(seq 32); do
    if ((open % 2)); then
        item=2 title="Custom Music - Vornarium 1.0"
    else
        item=3 title="Custom Background - Vornarium 1.0"
    fi
    dialog=$(open_dialog "$item" "$title") || fail "open $open: no dialog '$title'"
    sleep 0.3
    press Escape
    poll 5 0.1 dialog_closed "$dialog" || {
        kill -0 "$aquarium" 2>/dev/null || fail "open $open: Escape reached the aquarium and ended it"
        fail "open $open: the dialog did not take the keyboard (focus on $(xdotool getwindowfocus))"
    }
    sleep 0.3
    kill -0 "$aquarium" 2>/dev/null || fail "open $open: Escape reached the aquarium and ended it"
done
echo "dialog_focus: 32 opens, Escape closed the dialog each time"
