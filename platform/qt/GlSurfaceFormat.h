// The pixel format of the aquarium view as a Qt surface format:
// double-buffered RGBA with 8 bits per colour, no alpha, stencil or
// accumulation buffer, and a 32-bit depth buffer. Where 32 depth bits are
// not on offer, Qt's chooser settles on the deepest buffer that is (24 on
// common drivers) and the program goes on with it.
#pragma once

#include <QSurfaceFormat>

QSurfaceFormat AquariumSurfaceFormat(int depthBits = 32);
