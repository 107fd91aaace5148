// The fish record's constructor and its size reset. Every other start value
// is a member initialiser in CFish.h; the constructor only makes the random
// draws, in their fixed order, so that a run can be replayed exactly.
#include "fish/CFish.h"

#include "platform/Random.h"

CFish::CFish(RandomGenerator& generator) : random(&generator) {
    if (random->Next() % 2 == 0)
        pitchTarget = -pitchTarget; // 0 either way; the draw keeps the sequence
    headingTarget = static_cast<float>(random->Next() % 180);
    if (random->Next() % 2 == 0)
        headingTarget = -headingTarget;
    swim.mouthPeriod = random->Next() % 20 + 15;
    rerollCountdown = random->Next() % 200;
}

void CFish::ResetSize() {
    size = 8;
}
