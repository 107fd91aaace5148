# sway 1.7 headless (pixman, no input devices) as an ordinary user: sway
# refuses to run as root. Run as root (as CI does), the compositor and its
# clients run as the user vornarium-e2e, made here when it is missing and
# shared by the scripts that need an ordinary user (never removed); run as
# anyone else, as that user. Source it after common.bash:
#   make_sway_user      the user, its home HOME_DIR in the scratch folder
#                       (with config/ and the runtime folder RUNTIME) and
#                       USER_ENV, all that its programs see of the
#                       environment (a script adds to it what they need);
#   start_sway N        sway with N outputs and the configuration read from
#                       standard input, as the user; once its Wayland and
#                       IPC sockets are there USER_ENV names them
#                       (WAYLAND_DISPLAY, SWAYSOCK) and SWAY_PID is its pid;
#   start_as_user LOG COMMAND...  COMMAND as the user in the background,
#                       its output added to LOG and its own pid in USER_PID;
#   as_user COMMAND...  COMMAND as the user, waited for.

make_sway_user() {
    if [ "$(id -u)" = 0 ]; then
        RUNAS=vornarium-e2e
        # Another script may make the user at the same moment.
        id "$RUNAS" >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$RUNAS" ||
            id "$RUNAS" >/dev/null 2>&1 || fail "cannot make the user $RUNAS"
        AS_USER=(setpriv --reuid="$RUNAS" --regid="$RUNAS" --clear-groups) # execs: $! is the program's own pid
        chmod 0711 "$SCRATCH"
    else
        RUNAS=$(id -un)
        AS_USER=()
    fi
    HOME_DIR="$SCRATCH/sway-user"
    RUNTIME="$HOME_DIR/runtime"
    mkdir -m 0700 "$HOME_DIR" "$RUNTIME" "$HOME_DIR/config"
    chown -R "$RUNAS" "$HOME_DIR"
    USER_ENV=(env -i PATH=/usr/bin:/bin HOME="$HOME_DIR" XDG_RUNTIME_DIR="$RUNTIME"
        XDG_CONFIG_HOME="$HOME_DIR/config" XDG_CACHE_HOME="$HOME_DIR/config")
}

as_user() {
    "${AS_USER[@]}" "${USER_ENV[@]}" "$@"
}

# A simple command sent to the background, not a function: the job is the
# program itself, which the clean-up ends by its pid.
start_as_user() {
    local log=$1
    shift
    "${AS_USER[@]}" "${USER_ENV[@]}" "$@" >>"$log" 2>&1 &
    USER_PID=$!
    STARTED+=("$USER_PID")
}

# Prints the name of sway's Wayland socket once it and the IPC socket are
# there; fails before.
sway_socket() {
    local socket
    compgen -G "$RUNTIME/sway-ipc.*.sock" >/dev/null || return 1
    for socket in "$RUNTIME"/wayland-*; do
        [ -S "$socket" ] && basename "$socket" && return 0
    done
    return 1
}

start_sway() {
    cat >"$HOME_DIR/sway.config"
    start_as_user "$SCRATCH/sway.log" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS="$1" \
        WLR_LIBINPUT_NO_DEVICES=1 sway -c "$HOME_DIR/sway.config"
    SWAY_PID=$USER_PID
    poll 60 0.1 sway_socket >/dev/null || fail "sway did not start: $(tail -5 "$SCRATCH/sway.log")"
    USER_ENV+=(WAYLAND_DISPLAY="$(sway_socket)" SWAYSOCK="$(compgen -G "$RUNTIME/sway-ipc.*.sock" | head -n1)")
}
