// Steering between fish: see the header.
#include "fish/Avoidance.h"

#include "fish/SteeringAngles.h"

#include <cmath>

namespace {

bool OuterBoxesOverlap(const CFish& a, const CFish& b) {
    return !(b.outerMaxX < a.outerMinX || a.outerMaxX < b.outerMinX || a.outerMinY > b.outerMaxY ||
             a.outerMaxY < b.outerMinY || a.outerMinZ > b.outerMaxZ || a.outerMaxZ < b.outerMinZ);
}

} // namespace

void AvoidFish(std::span<CFish, kFishSlots> fish, int slot) {
    CFish& a = fish[slot];
    a.touchingFish = false;
    for (int j = 0; j < kFishSlots; ++j) {
        if (j == slot)
            continue;
        CFish& b = fish[j];
        if (!OuterBoxesOverlap(a, b))
            continue;
        a.touchingFish = b.touchingFish = true;

        // Crossing angles of the two axes (position to snout), seen from the
        // front (x-y) and from above (x-z).
        const double adx = a.snoutX - a.posX, bdx = b.snoutX - b.posX;
        const double m = CrossingAngle(Slope(a.snoutY - a.posY, adx), Slope(b.snoutY - b.posY, bdx));
        const double o = CrossingAngle(Slope(a.snoutZ - a.posZ, adx), Slope(b.snoutZ - b.posZ, bdx));

        if (m > 10 || o > 10) {
            a.TurnHeading(0, a.posZ > b.posZ, HeadingRule::Dodge); // paths cross: dodge
        } else if ((a.targetTowardMinusX && b.targetTowardPlusX) ||
                   (a.targetTowardPlusX && b.targetTowardMinusX)) {
            // Head on: the smaller one turns about (with equal sizes, the other one).
            if (a.size < b.size)
                a.TurnHeading(0, true, HeadingRule::AboutTurn);
            else
                b.TurnHeading(0, true, HeadingRule::AboutTurn);
        } else if ((a.targetTowardMinusX && a.posX > b.posX) || (a.targetTowardPlusX && a.posX < b.posX)) {
            b.AdjustSpeed(0.1f, a.speed + 0.1f); // b swims ahead of a: b speeds up
        } else {
            a.AdjustSpeed(0.1f, b.speed + 0.1f);
        }
    }
}

void SeparateFish(std::span<CFish, kFishSlots> fish, std::span<const FishSnapshotRecord, kFishSlots> snapshot,
                  int total) {
    for (int a = 0; a < total; ++a) {
        const FishSnapshotRecord& sa = snapshot[a];
        for (int b = a + 1; b < total; ++b) {
            const FishSnapshotRecord& sb = snapshot[b];
            if (std::fabs(sa.x - sb.x) < 5 && std::fabs(sa.y - sb.y) < 5 && std::fabs(sa.z - sb.z) < 5)
                fish[a].TurnPitch(1, sa.y > sb.y, PitchRule::Nudge); // tilt one degree away from the other
        }
    }
}
