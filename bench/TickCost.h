// The CPU one tick of the frame loop costs with one tank and with two, the
// way the screen-saver mode draws two monitors: one drawable, one context,
// each scene in its own rectangle.
#pragma once

// Prints the median process CPU per tick (the renderer's threads included)
// for a 1920x1080 scene alone and beside a 1280x1024 one.
void TimeTicks(int ticks);
