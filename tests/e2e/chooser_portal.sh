#!/usr/bin/env bash
# "Add Image" where the session has a desktop portal (a stand-in on a
# private session bus): the desktop's own chooser is asked, with the
# aquarium dialog as its parent, the picture filter and the folder of the
# last picture; the frames go on while the user chooses; the file it
# answers with (a name that is not UTF-8, as a file:// URI) joins the list
# with its own bytes. A cancel in the portal adds nothing and opens no other
# chooser.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"
source "$(dirname "$0")/run_checks.bash"
source "$(dirname "$0")/own_files.bash"

mkdir -p "$SCRATCH/album"
"$CONVERT" -size 64x64 'xc:rgb(30,190,170)' "$SCRATCH/album/teal.png"
chosen="$SCRATCH/album/caf"$'\xe9'".png"
"$CONVERT" -size 64x64 'xc:rgb(220,40,120)' "$chosen"
PYTHON=/usr/bin/python3 # Debian's, which has the gi module (python3-gi)
uri=$("$PYTHON" -c 'import sys, urllib.parse; print("file://" + urllib.parse.quote(sys.argv[1].encode("utf-8", "surrogateescape")))' "$chosen")

# A session bus of our own, with the stand-in on it.
dbus-daemon --session --nofork --print-address=3 3>"$SCRATCH/bus" >/dev/null 2>&1 &
STARTED+=($!)
poll 10 0.05 test -s "$SCRATCH/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SCRATCH/bus")
start_portal() { # $1 the answer, $2 its delay
    "$PYTHON" "$(dirname "$0")/probe/mock_portal.py" "$1" "$SCRATCH/portal.log" "$2" >"$SCRATCH/portal.out" 2>&1 &
    PORTAL=$!
    STARTED+=("$PORTAL")
    poll 10 0.1 grep -q ready "$SCRATCH/portal.out" || fail "the stand-in portal did not start: $(cat "$SCRATCH/portal.out")"
}
start_portal "$uri" 4

start_with_one_picture "$SCRATCH/album/teal.png"

add_image
poll 10 0.1 test -s "$SCRATCH/portal.log" || fail "the portal was not asked"
poll 10 0.5 frames_move || fail "the frames stopped while the portal's chooser was open"
line=$(head -n1 "$SCRATCH/portal.log")
[[ $line == "x11:"*"|Choose a picture to add|$SCRATCH/album|"*"Pictures"*"*.png"* ]] || fail "the portal was asked $line"
[ -z "$(top_level_windows "Choose a picture to add")" ] || fail "the program's own chooser opened beside the portal"
poll 20 0.1 grep -qx responded "$SCRATCH/portal.log" || fail "the portal never answered"
press_until_closed Escape "$DIALOG" || fail "Escape left the dialog open"
grep -qaF "ImageList1=$chosen" "$STORAGE/VornaSet.ini" ||
    fail "the chosen name is not in the settings with its bytes: $(grep -a ImageList "$STORAGE/VornaSet.ini")"

# A cancel in the portal: nothing added, no other chooser.
kill "$PORTAL"
wait "$PORTAL" 2>/dev/null || true
: >"$SCRATCH/portal.log"
start_portal cancel 1
add_image
poll 10 0.1 test -s "$SCRATCH/portal.log" || fail "the portal was not asked the second time"
poll 20 0.1 grep -qx responded "$SCRATCH/portal.log" || fail "the portal never answered the second time"
sleep 1 # the program has had the cancel
[ -z "$(top_level_windows "Choose a picture to add")" ] || fail "a cancel in the portal opened the program's chooser"
press_until_closed Escape "$DIALOG" || fail "Escape left the dialog open"
grep -qa "^ImageSum=2$" "$STORAGE/VornaSet.ini" || fail "the cancel changed the list: $(grep -a Image "$STORAGE/VornaSet.ini")"
end_with_escape
echo "chooser_portal: the portal's chooser is asked, the frames go on, its answer joins the list whole"
