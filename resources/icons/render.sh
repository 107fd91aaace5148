#!/usr/bin/env bash
# Renders the icon pictures from vornarium.svg after a change to it (needs
# rsvg-convert from librsvg2-bin). The pictures are kept in the repository,
# so building needs neither this script nor the tool.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" vornarium.svg -o "vornarium-$size.png"
done
