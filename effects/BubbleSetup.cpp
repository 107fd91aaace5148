// Start-up of the bubble stream: see the header.
#include "effects/BubbleSetup.h"

namespace {
constexpr int kBubblePool = 1000;
constexpr int kWarmUpFrames = 1000;
} // namespace

void SetUpBubbleStream(CBubbleEmitter& particles, int drawCount) {
    particles.Create(kBubblePool);
    particles.SetColored(false); // plain mode is the one shown

    // The warm-up frames are never shown: advance without drawing.
    for (int i = 0; i < kWarmUpFrames; ++i)
        particles.Advance(drawCount);
}
