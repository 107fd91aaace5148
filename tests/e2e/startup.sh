#!/usr/bin/env bash
# The first run creates the settings file with every key, the frame covers
# the screen undecorated and on top, a second copy ends at once with exit
# code 0, and Escape ends the first copy with exit code 0.
source "$(dirname "$0")/common.bash"

start_aquarium
first=$!
frame=$(wait_for_window VornaFishScr) || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"

# The settings file of a first run, keys in load order.
expected="[Aquarium Settings]
Show Water=0
Show Light=0
Show Terra=1
FRONT GUDING=1
FRONTCOLOR=16777215
FRONT MANJIANBIAN=0
FRONT COLOR1=16777215
FRONT COLOR2=16777215
FRONT AUTOJIANBIAN=0
CHECK LOCKFORE=0
LOCKFORE ROT=0
BACK GUDING=1
BACKCOLOR=0
BACK MANJIANBIAN=0
BACK COLOR1=65280
BACK COLOR2=0
BACK AUTOJIANBIAN=0
CHECK LOCKBACK=0
LOCKBACK ROT=0
YINLIANG=32767.5
QIPAONUM=100
BACKGROUND=0
FOGNONGDU=25
LIGHTQIANGDU=0
CHECK VIEWS=1
VIEWSLEFTRIGHT=0
VIEWSNEARFAR=0
[Fish Number]"
for kind in $(seq 0 14); do expected+=$'\n'"Fish$kind=N"; done
settings="$STORAGE/VornaSet.ini"
# The load saves once, atomically: the file appears whole.
settings_as_expected() {
    actual=$(sed -E 's/^(Fish[0-9]+)=[0-3]$/\1=N/' "$settings" 2>/dev/null)
    [ "$actual" = "$expected" ]
}
poll 30 0.2 settings_as_expected ||
    fail "settings file differs: $(diff <(echo "$expected") <(echo "$actual"))"
[ "$(stat -c %a "$STORAGE")" = 700 ] || fail "storage directory mode $(stat -c %a "$STORAGE")"

# The frame: the whole screen, no decoration, above other windows.
screen=$(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}')
[ "$geometry" = "$screen+0+0" ] || fail "frame at $geometry on a $screen screen"
view=$(xwininfo -id "$frame" -children | awk '/^ +0x/{print $1; exit}')
[ -n "$view" ] || fail "the frame has no view inside"
[ "$(xwininfo -id "$view" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')" = "$screen" ] ||
    fail "the view does not fill the frame"
xprop -id "$frame" _MOTIF_WM_HINTS | grep -Eq '= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0,' ||
    fail "frame decorated: $(xprop -id "$frame" _MOTIF_WM_HINTS)"
xprop -id "$frame" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "frame not kept on top"
xprop -id "$frame" WM_NAME | grep -q '"VornaFishScr"' || fail "frame title"

# A second copy ends at once, quietly, without a window.
started=$(date +%s%N)
second=0
run_limited "$PROGRAM" >"$SCRATCH/second.log" 2>&1 || second=$?
elapsed=$((($(date +%s%N) - started) / 1000000))
[ "$second" = 0 ] || fail "second copy exit code $second"
((elapsed < 5000)) || fail "second copy took $elapsed ms"
[ ! -s "$SCRATCH/second.log" ] || fail "second copy said: $(cat "$SCRATCH/second.log")"
[ "$(top_level_windows VornaFishScr | wc -l)" = 1 ] || fail "a second frame appeared"
kill -0 "$first" || fail "the first copy ended"

# Escape ends the first copy normally.
press_until_closed Escape "$frame" || fail "Escape left the frame open"
wait_until_ended "$first" || true
[ "$ENDED_CODE" = 0 ] || fail "Escape: exit code $ENDED_CODE; log: $(cat "$SCRATCH/aquarium.log")"
echo "startup: ok"
