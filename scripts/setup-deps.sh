#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing
# Vornarium need. Does nothing when they are all installed already; uses
# sudo when not run as root.
set -euo pipefail

PACKAGES=(
    cmake g++ pkg-config ccache clang libclang-rt-14-dev
    qt6-base-dev libqt6opengl6-dev
    libgl-dev libglu1-mesa-dev libosmesa6-dev
    libsdl2-mixer-dev libavformat-dev libavcodec-dev libswresample-dev libasound2-dev libsoil-dev libftgl-dev libfontconfig-dev fonts-dejavu-core zlib1g-dev libxfixes-dev
    libgtest-dev libgmock-dev
    xvfb xauth xdotool x11-utils imagemagick
    pulseaudio pulseaudio-utils sox
    ffmpeg # tests only: makes the music files the player tests play
)

missing=()
for package in "${PACKAGES[@]}"; do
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
