// Steering between fish: see the header.
#include "fish/Avoidance.h"

#include <cmath>

namespace {

constexpr double kRadToDeg = 57.29578226691561;

// The slope num / den; a vertical line (|den| <= 0.0001) counts as num * 10000.
double Slope(double num, double den) {
    return std::fabs(den) <= 0.0001 ? num * 10000 : num / den;
}

// The angle in degrees, 0..90, between two lines given by their slopes.
double CrossingAngle(double s1, double s2) {
    const double d = 1 + s1 * s2;
    if (std::fabs(d) <= 0.0001)
        return std::atan(std::fabs(s2 - s1) * 10000) * kRadToDeg; // nearly perpendicular
    return std::atan(std::fabs((s2 - s1) / d)) * kRadToDeg;
}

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
            if (std::fabs(sa.x - sb.x) < 5 && std::fabs(sa.y - sb.y) < 5 && std::fabs(sa.z - sb.z) < 5 &&
                sa.w == 0)
                fish[a].TurnPitch(1, sa.y > sb.y, PitchRule::Nudge); // tilt one degree away from the other
        }
    }
}
