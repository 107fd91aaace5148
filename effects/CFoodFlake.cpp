// Placeholder: the food flakes.
#include "effects/CFoodFlake.h"

CFoodFlake::~CFoodFlake() {}
void CFoodFlake::Reset() {
    alive = 1.0f;
}
void CFoodFlake::Spawn(float x, float y, float z) {
    origin[0] = x, origin[1] = y, origin[2] = z;
    Reset();
}
void CFoodFlake::Draw() {}
void CFoodFlake::Nudge(float dx, float dy, float dz) {
    offset[0] += dx, offset[1] += dy, offset[2] += dz;
}
