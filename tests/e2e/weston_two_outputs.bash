# A Wayland compositor of the test's own with two outputs: weston nested in
# the X server in $DISPLAY, one 640x360 X window per output, side by side
# at 0,0 and 640,0 as monitors stand. Source it after common.bash (and
# interaction.bash for tanks_shown, output_share and menu_at);
# start_weston_two_outputs SOCKET ends the script as skipped (exit 77) where
# weston is not installed, else starts it on the socket SOCKET of
# $XDG_RUNTIME_DIR, left in WESTON_SOCKET, and the outputs' rectangles on
# the X screen in OUTPUTS. start_wayland_aquarium then runs the program
# there, its pid in $aquarium.

start_weston_two_outputs() {
    if ! command -v weston >/dev/null; then
        echo "skipped: weston is not installed"
        exit 77
    fi
    WESTON_SOCKET=$1
    weston --backend=x11-backend.so --output-count=2 --width=640 --height=360 --socket="$WESTON_SOCKET" \
        --idle-time=0 >"$SCRATCH/weston.log" 2>&1 &
    STARTED+=($!)
    poll 60 0.2 test -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET" ||
        fail "weston did not start: $(tail -5 "$SCRATCH/weston.log")"
    poll 30 0.2 output_window screen1 >/dev/null || fail "weston shows no second output: $(tail -5 "$SCRATCH/weston.log")"
    # The output windows open stacked at the X screen's corner, where the one
    # below would be covered: side by side, as monitors stand.
    xdotool windowmove "$(output_window screen0)" 0 0
    xdotool windowmove "$(output_window screen1)" 640 0
    OUTPUTS=(640x360+0+0 640x360+640+0)
}

# Prints the X window of output $1 (screen0, screen1); fails while there is none.
output_window() {
    local id
    id=$(xwininfo -root -tree | grep -F "\"Weston Compositor - $1\":" | awk '{ print $1; exit }')
    [ -n "$id" ] && echo "$id"
}

# Starts the program on the compositor, on Wayland; its pid is in $aquarium.
start_wayland_aquarium() {
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WESTON_SOCKET" "$PROGRAM" >>"$SCRATCH/aquarium.log" 2>&1 &
    aquarium=$!
    STARTED+=("$aquarium")
}

# The desktop behind the tanks is black: each output is covered once next to
# none of it is left.
tanks_shown() {
    local output
    for output in 0 1; do
        import -window root -crop "${OUTPUTS[$output]}" +repage "$SCRATCH/output.png" || return 1
        greater 0.05 "$(colour_fraction "$SCRATCH/output.png" 0 0 640 360 'rgb(0,0,0)')" || return 1
    done
}

# The share of output $1 (0 or 1) in colour $2, left in SHARE.
SHARE=none
output_share() {
    import -window root -crop "${OUTPUTS[$1]}" +repage "$SCRATCH/output.png"
    SHARE=$(colour_fraction "$SCRATCH/output.png" 0 0 640 360 "$2")
}

# Succeeds when the menu's items show with their top-left corner at $1,$2
# (a place on the X screen).
menu_at() {
    import -window root -crop "142x242+$1+$2" +repage "$SCRATCH/menu.png"
    greater "$(colour_fraction "$SCRATCH/menu.png" 121 4 18 10 'rgb(249,248,247)')" 0.9 &&
        greater "$(colour_fraction "$SCRATCH/menu.png" 1 38 20 8 'rgb(219,216,209)')" 0.9
}
