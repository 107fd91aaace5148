#!/usr/bin/env bash
# The frame appears with the tank already in it: the screen never shows it
# empty or black while start-up runs. A watcher covers the screen with a
# colour of its own, starts the program and samples the screen until the
# tank shows; a black sample, or one still showing the cover after the
# frame was mapped, fails. Twice: a first run, and one with saved settings.
source "$(dirname "$0")/common.bash"

WATCH="$BUILD/vornarium-start-watch"
for run in first second; do
    code=0
    said=$("$WATCH" "$(budget 90)" "$PROGRAM" 2>>"$SCRATCH/aquarium.log") || code=$?
    case $code in
    0) ;;
    1) fail "$run run: the frame showed no tank after it was mapped ($said)" ;;
    2) fail "$run run: no tank on the screen in time ($said); log: $(cat "$SCRATCH/aquarium.log")" ;;
    *) fail "$run run: the watcher failed ($code): $said" ;;
    esac
    [ -f "$STORAGE/VornaSet.ini" ] || fail "$run run: no settings saved"
done
echo "first_picture: ok"
