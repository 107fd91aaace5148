#!/usr/bin/env bash
# --wallpaper under sway 1.7 headless with two outputs: a moving tank on each
# output (grim per output), still moving beside a normal window, which the
# wallpaper stays under; a full-screen window over one output stops that
# output's tank (sway sends its surface no frame callbacks) and not the
# other's, and going back to a floating window brings its frames back within
# a second (frames counted through $VORNARIUM_FRAME_COUNT_FILE, which counts
# one frame per tank drawn); outputs added, switched off and on again; SIGTERM
# ends it and no settings were written. sway
# refuses to run as root: run as root (as CI does), the script runs sway and
# its clients as an ordinary user of its own.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/rest.bash"
source "$(dirname "$0")/sway_user.bash"

for tool in sway grim foot swaymsg setpriv python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup-deps.sh --test installs it)"
done

make_sway_user
start_sway 2 <<'CONFIG'
output HEADLESS-1 resolution 640x480 position 0 0
output HEADLESS-2 resolution 640x480 position 640 0
for_window [app_id=".*"] floating enable, resize set 200 200, move position 100 100
CONFIG
USER_ENV+=(LANG=C.UTF-8)

# Succeeds when output $1 shows a picture that changes within half a second
# in rectangle $2 (WxH+X+Y of the output); else names it in $STILL.
output_moving() {
    STILL="$1 $2"
    as_user grim -o "$1" - >"$SCRATCH/a.png" 2>/dev/null || return 1
    sleep 0.5
    as_user grim -o "$1" - >"$SCRATCH/b.png" 2>/dev/null || return 1
    convert "$SCRATCH/a.png" -alpha off -crop "$2" +repage -scale 25% "$SCRATCH/ra.ppm"
    convert "$SCRATCH/b.png" -alpha off -crop "$2" +repage -scale 25% "$SCRATCH/rb.ppm"
    local spread differing
    spread=$(convert "$SCRATCH/ra.ppm" -format '%[fx:int(1000*standard_deviation)]' info:)
    differing=$(compare -metric AE "$SCRATCH/ra.ppm" "$SCRATCH/rb.ppm" null: 2>&1 >/dev/null || true)
    [[ $spread =~ ^[0-9]+$ ]] && ((spread > 20)) && awk -v n="${differing%% *}" 'BEGIN { exit !(n + 0 > 100) }'
}
# Succeeds when rectangle $2 of output $1 is near one colour (a window's
# shallow gradient) and the same in two shots half a second apart: a still
# window, not the tank.
output_still() {
    as_user grim -o "$1" - >"$SCRATCH/a.png" 2>/dev/null || return 1
    sleep 0.5
    as_user grim -o "$1" - >"$SCRATCH/b.png" 2>/dev/null || return 1
    convert "$SCRATCH/a.png" -alpha off -crop "$2" +repage "$SCRATCH/ra.ppm"
    convert "$SCRATCH/b.png" -alpha off -crop "$2" +repage "$SCRATCH/rb.ppm"
    (($(convert "$SCRATCH/ra.ppm" -format '%[fx:int(1000*standard_deviation)]' info:) <= 5)) &&
        [ "$(compare -metric AE "$SCRATCH/ra.ppm" "$SCRATCH/rb.ppm" null: 2>&1 >/dev/null || true)" = 0 ]
}

FRAMES="$HOME_DIR/frames"
start_as_user "$SCRATCH/aquarium.log" VORNARIUM_FRAME_COUNT_FILE="$FRAMES" "$PROGRAM" --wallpaper
wallpaper=$USER_PID
for output in HEADLESS-1 HEADLESS-2; do
    poll 90 0.2 output_moving "$output" 640x480+0+0 ||
        fail "no moving tank on $output; log: $(cat "$SCRATCH/aquarium.log")"
done

sway_do() { as_user swaymsg "$@" >>"$SCRATCH/swaymsg.log" 2>&1; }

# A normal window over the first output (an empty terminal, floating,
# 200x200): its middle stays the window's own colour while the tank moves
# around it.
start_as_user "$SCRATCH/window.log" foot --app-id=vornarium-e2e-window -o colors.background=203040 sleep 600
# Prints the middle (X Y) of the window on its output, from sway's tree.
window_middle() {
    as_user swaymsg -t get_tree -r >"$SCRATCH/tree.json" 2>>"$SCRATCH/swaymsg.log" || return 1
    python3 -c '
import json, sys
def find(node, output):
    if node.get("type") == "output":
        output = node["rect"]
    if node.get("app_id") == "vornarium-e2e-window":
        r = node["rect"]
        return r["x"] - output["x"] + r["width"] // 2, r["y"] - output["y"] + r["height"] // 2
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child, output)
        if found:
            return found
middle = find(json.load(open(sys.argv[1])), None)
print(*middle) if middle else sys.exit(1)' "$SCRATCH/tree.json"
}
poll 30 0.2 window_middle >/dev/null || fail "the window did not open; its log: $(cat "$SCRATCH/window.log")"
read -r mx my < <(window_middle)
poll 30 0.2 output_still HEADLESS-1 "20x20+$((mx - 10))+$((my - 10))" ||
    fail "the window at $mx,$my does not show over the wallpaper; its log: $(cat "$SCRATCH/window.log")"
output_moving HEADLESS-1 640x480+0+0 || fail "the tank around the window stands still"
output_moving HEADLESS-2 640x480+0+0 || fail "the tank on the other output stands still"
as_user grim -o HEADLESS-1 - >"$BUILD/wallpaper-sway-1.png" # for a look by hand
as_user grim -o HEADLESS-2 - >"$BUILD/wallpaper-sway-2.png"

# The window full screen over the first output: only the second output's
# tank draws, at its full rate, and the program's CPU falls with it.
read -r both_frames both_cpu < <(measure "$wallpaper" 10)
sway_do '[app_id=vornarium-e2e-window] fullscreen enable'
sleep 1
read -r one_frames one_cpu < <(measure "$wallpaper" 10)
output_moving HEADLESS-2 640x480+0+0 || fail "with the first output covered, the second output's tank stands still"
echo "wallpaper_sway: per 10 s both outputs shown $both_frames frames, $both_cpu s CPU;" \
    "one covered by a full-screen window $one_frames frames, $one_cpu s CPU"
((both_frames >= 40)) || fail "both tanks drew only $both_frames frames in 10 s"
((one_frames * 10 <= both_frames * 7 && one_frames * 10 >= both_frames * 3)) ||
    fail "with one output covered the tanks drew $one_frames frames against $both_frames (half expected)"
sway_do '[app_id=vornarium-e2e-window] fullscreen disable'
start_ms=$(date +%s%3N)
# Both tanks draw again when a sample of 0.3 s begun within a second of the
# window's going shows the rate of both (at least 80 % of it).
back_ms=
while (($(date +%s%3N) - start_ms <= 1000)); do
    sample_ms=$(($(date +%s%3N) - start_ms))
    before=$(frames)
    sleep 0.3
    if (($(frames) - before >= both_frames * 3 / 100 * 8 / 10)); then
        back_ms=$sample_ms
        break
    fi
done
[ -n "$back_ms" ] || fail "the full-screen window went and the first tank does not draw again within 1 s"
echo "wallpaper_sway: both tanks drawing again $back_ms ms after the full-screen window went"

# Outputs that come and go: a third one gets a tank, one switched off loses
# its tank and nothing else, and switched on again gets one anew.
sway_do create_output || fail "sway made no third output: $(cat "$SCRATCH/swaymsg.log")"
sway_do output HEADLESS-3 resolution 640x480 position 1280 0
poll 90 0.2 output_moving HEADLESS-3 640x480+0+0 || fail "no moving tank on the added output"
sway_do output HEADLESS-2 disable
poll 10 0.2 output_moving HEADLESS-1 640x480+0+0 || fail "a tank stopped when another output went"
kill -0 "$wallpaper" 2>/dev/null || fail "the wallpaper ended when an output went: $(cat "$SCRATCH/aquarium.log")"
sway_do output HEADLESS-2 enable
poll 90 0.2 output_moving HEADLESS-2 640x480+0+0 || fail "no moving tank on the output switched on again"
output_moving HEADLESS-3 640x480+0+0 || fail "the tank on the added output stopped"

kill -TERM "$wallpaper"
wait_until_ended "$wallpaper" || fail "SIGTERM left the wallpaper running"
[ ! -e "$HOME_DIR/config/vornarium/VornaSet.ini" ] || fail "the wallpaper wrote a settings file"
echo "wallpaper_sway: ok"
