// Puts a fish at a known place, level and at standard speed, with its facing
// flags and snout box recomputed, inside the standard swim box: the starting
// point of the steering and feeding tests.
#pragma once

#include "fish/CFish.h"

inline CFish& PoseFish(CFish& f, float x, float y, float z, float heading) {
    f.SetBounds(-90, 90, 30, -22, -41, 0);
    f.posX = x, f.posY = y, f.posZ = z;
    f.heading = f.headingTarget = heading;
    f.pitch = f.pitchTarget = 0;
    f.speed = 0.1f;
    f.UpdateFacing();
    f.UpdateSnoutBox();
    return f;
}
