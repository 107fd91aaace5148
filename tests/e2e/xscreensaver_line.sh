#!/usr/bin/env bash
# xscreensaver's settings dialog rebuilds the hack's command line from its
# description when the user saves: the name, every <command> argument, a
# slider's argument when it is off its default (an inverted slider's value
# is low + high - position), a checked box's arg-set. Each line it can write
# for the aquarium, at the slider's ends and middle, with and without the
# frame rate, must start the hack in the daemon's window (XSCREENSAVER_WINDOW)
# and draw there.
source "$(dirname "$0")/common.bash"

DESCRIPTION="$(dirname "$0")/../../packaging/xscreensaver/vornarium.xml"

# Prints one line per slider position (top, middle, bottom) and box state.
lines=$(python3 - "$DESCRIPTION" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

hack = ET.parse(sys.argv[1]).getroot()
sliders = [e for e in hack if e.tag == "number"]
boxes = [e for e in hack if e.tag == "boolean"]

def line(position, checked):
    words = [hack.get("name")]
    for element in hack:
        if element.tag == "command":
            words.append(element.get("arg"))
        elif element.tag == "number":
            low, high = int(element.get("low")), int(element.get("high"))
            value = low + high - position if element.get("convert") == "invert" else position
            if value != int(element.get("default")):
                words.append(element.get("arg").replace("%", str(value)))
        elif element.tag == "boolean":
            arg = element.get("arg-set") if checked else element.get("arg-unset")
            if arg:
                words.append(arg)
    return " ".join(words)

slider = sliders[0]
low, high = int(slider.get("low")), int(slider.get("high"))
for position, checked in ((high, True), ((low + high) // 2, False), (low, True), (high - int(slider.get("default")), False)):
    print(line(position, checked))
PYTHON
)
[ -n "$lines" ] || fail "no command line made from $DESCRIPTION"

"$BUILD/vornarium-test-window" 640 400 >"$SCRATCH/window.id" &
STARTED+=($!)
poll 20 0.1 test -s "$SCRATCH/window.id" || fail "no test window"
window=$(cat "$SCRATCH/window.id")

while read -r saved; do
    echo "programs: GL: $saved"
    [[ " $saved " == *" --root "* ]] || fail "the saved line lost --root: $saved"
    read -ra words <<<"$saved"
    # The saved line names the installed program; here it is the build's.
    XSCREENSAVER_WINDOW=$window "$PROGRAM" "${words[@]:1}" >"$SCRATCH/hack.log" 2>&1 &
    hack=$!
    STARTED+=("$hack")
    poll 60 0.5 moving 640x400+0+0 || fail "'$saved' does not draw in the window ($STILL); $(cat "$SCRATCH/hack.log")"
    kill -0 "$hack" 2>/dev/null || fail "'$saved' ended: $(cat "$SCRATCH/hack.log")"
    kill -TERM "$hack"
    wait "$hack" 2>/dev/null || true
done <<<"$lines"
echo "xscreensaver_line: ok"
