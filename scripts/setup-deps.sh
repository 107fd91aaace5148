#!/usr/bin/env bash
# Installs the Debian 12 packages Vornarium needs: RUN_PACKAGES to build and
# run the aquarium; with --headless also HEADLESS_PACKAGES, what running it
# without a display takes (scripts/run.sh on a machine with no X server);
# with --test those and TEST_PACKAGES, the tools of the test suite. Does
# nothing when they are all installed already; uses sudo when not run as
# root.
set -euo pipefail

# Building and running (and making the Debian package).
RUN_PACKAGES=(
    cmake g++ pkg-config ccache
    qt6-base-dev libqt6opengl6-dev qt6-wayland
    libgl-dev libglu1-mesa-dev libosmesa6-dev libx11-dev
    libxrandr-dev # the screen-saver mode's monitors on the root window
    libxss-dev qt6-wayland-dev qt6-wayland-dev-tools qt6-base-private-dev wayland-protocols plasma-wayland-protocols # the idle watcher's idle sources
    libwayland-dev libwayland-bin libegl-dev wayland-protocols # the wallpaper's layer-shell surfaces on Wayland
    libxext-dev libdbus-1-dev # a tank's rest: the monitors' power (DPMS), the battery and the session's lock
    libsdl2-mixer-dev libavformat-dev libavcodec-dev libswresample-dev
    libasound2-dev libsoil-dev libftgl-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2 zlib1g-dev
    # keeping the screen awake: the idle-inhibit protocol bound through Qt's Wayland client extensions
    qt6-wayland-dev qt6-wayland-dev-tools qt6-base-private-dev wayland-protocols libwayland-dev
)

# Running without a display: the virtual X server, the key presses that end
# the run, the screenshot, and a sound server for the music.
HEADLESS_PACKAGES=(
    xvfb xauth xdotool x11-utils imagemagick
    pulseaudio pulseaudio-utils
)

# The test suite (beside the headless tools): sanitizer runtime, GoogleTest,
# X extensions, sound tools, and what checks the installed files and makes
# and judges the Debian package.
TEST_PACKAGES=(
    clang libclang-rt-14-dev
    libgtest-dev libgmock-dev
    libxfixes-dev
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils # an X server with two monitors (xrandr)
    weston # a Wayland compositor with two outputs, nested in the X server
    mutter sway grim wtype swayidle python3-gi python3-dbusmock xprintidle dbus-x11 # the idle watcher on GNOME, sway and X11
    openbox xcompmgr sway grim foot mutter dbus python3 # the wallpaper under a window manager, a compositor, sway and GNOME
    openbox xcompmgr # a window manager and a compositor over the aquarium: a covered tank rests
    python3-dbusmock dbus-daemon # a fake power daemon on a private system bus: the battery's pace
    openbox # a window manager: which window the dialogs stay above
    at-spi2-core python3-pyatspi dbus # the screen reader walk: the accessibility bus and its client
    sox
    desktop-file-utils appstream man-db dpkg-dev file lintian
    ffmpeg # makes the music files the player tests play
    dbus-daemon dbus-bin libglib2.0-bin python3-gi python3-dbusmock # private session buses with stand-ins
    sway swayidle grim wtype # a wlroots compositor whose idle timer must not fire while the aquarium runs
    python3 # reads xscreensaver's description as its settings dialog does
    libfuse3-dev fuse3 # a file system that stops answering on demand: stalled mounts must not freeze the tank
)

packages=("${RUN_PACKAGES[@]}")
case "${1:-}" in
--headless) packages+=("${HEADLESS_PACKAGES[@]}") ;;
--test) packages+=("${HEADLESS_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
"") ;;
*)
    echo "usage: $0 [--headless | --test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
