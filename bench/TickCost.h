// The CPU one tick of the frame loop costs with one tank and with two: the
// way the windowed program draws two monitors (a window and a context each)
// and the way the screen-saver mode does (one drawable and one context, each
// scene in its own rectangle).
#pragma once

// Prints the median process CPU per tick (the renderer's threads included)
// for a 1920x1080 scene alone and beside a 1280x1024 one, both ways.
void TimeTicks(int ticks);
