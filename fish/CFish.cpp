// The fish record's constructor and its size reset. Every other start value
// is a member initialiser in CFish.h; the constructor only makes the random
// draws, in their fixed order, so that a run can be replayed exactly.
#include "fish/CFish.h"

#include "platform/Random.h"

CFish::CFish() {
    if (Rand() % 2 == 0)
        pitchTarget = -pitchTarget; // 0 either way; the draw keeps the sequence
    headingTarget = static_cast<float>(Rand() % 180);
    if (Rand() % 2 == 0)
        headingTarget = -headingTarget;
    mouthPeriod = Rand() % 20 + 15;
    rerollCountdown = Rand() % 200;
}

void CFish::ResetSize() {
    size = 8;
}
