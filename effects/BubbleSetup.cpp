// Start-up of the bubble stream: the emitter stands below the middle of the
// floor grid's front row, the 1000 particles are created, and the system is
// run ahead for 1000 frames so that the stream is already spread out when
// the first picture appears.
#include "view/AquariumScene.h"

namespace {
constexpr int kBubblePool = 1000;
constexpr int kWarmUpFrames = 1000;
} // namespace

void AquariumScene::SetUpBubbles() {
    // The point (W / 2, 0) of the floor grid; a grid that could not be built
    // holds no point, and the emitter then stands above the origin's.
    const int row = static_cast<int>(tankRight - tankLeft) / 2;
    const bool onGrid = row < terrain.rows && terrain.cols > 1;
    const FloorPoint g = onGrid ? terrain.At(row, 0) : FloorPoint{0, 0, 0};
    emitterX = g.x;
    emitterY = tankBottom - g.y - 5;
    emitterZ = g.z + tankBack;

    particles.Create(kBubblePool);
    particles.SetColored(false); // plain mode is the one shown

    // The warm-up frames are never shown: advance without drawing.
    const int n = BubbleDrawCount(AquariumSettings.QIPAONUM);
    for (int i = 0; i < kWarmUpFrames; ++i)
        particles.Advance(n);
}
