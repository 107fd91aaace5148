#!/usr/bin/env bash
# Installs the Debian 12 packages Vornarium needs: RUN_PACKAGES to build and
# run the aquarium, and with --test also TEST_PACKAGES, the tools of the
# test suite. Does nothing when they are all installed already; uses sudo
# when not run as root.
set -euo pipefail

# Building and running (and making the Debian package).
RUN_PACKAGES=(
    cmake g++ pkg-config ccache
    qt6-base-dev libqt6opengl6-dev
    libgl-dev libglu1-mesa-dev libosmesa6-dev libx11-dev
    libsdl2-mixer-dev libavformat-dev libavcodec-dev libswresample-dev
    libasound2-dev libsoil-dev libftgl-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2 zlib1g-dev
)

# The test suite: sanitizer runtime, GoogleTest, X server and tools, sound
# server, picture tools, and what checks the installed files and makes the
# Debian package.
TEST_PACKAGES=(
    clang libclang-rt-14-dev
    libgtest-dev libgmock-dev
    xvfb xauth xdotool x11-utils libxfixes-dev imagemagick
    pulseaudio pulseaudio-utils sox
    desktop-file-utils appstream man-db dpkg-dev file
    ffmpeg # makes the music files the player tests play
)

packages=("${RUN_PACKAGES[@]}")
if [ "${1:-}" = --test ]; then
    packages+=("${TEST_PACKAGES[@]}")
fi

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
