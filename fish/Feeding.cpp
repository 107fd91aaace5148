// Food attraction: see the header.
#include "fish/Feeding.h"

#include "fish/SteeringAngles.h"

#include <cmath>

float FlakeAngle(const CFoodFlake& flake) {
    const float px = flake.position[0], py = flake.position[1];
    // A flake that was reset but not yet drawn is still at (0, 0, 0); without this return, 0 / 0
    // would give a NaN, which has no valid int conversion.
    if (px == 0 && py == 0)
        return 0;
    if (std::fabs(px) < 0.0001f) {
        if (py < 0)
            return 270;
        if (py > 0)
            return 90;
    }
    if (std::fabs(py) < 0.0001f) {
        if (px > 0)
            return 0;
        if (px < 0)
            return 180;
    }
    // Signs and the fraction are dropped: (10, 30) gives 71, and (-10, 30) gives 90 - 71 = 19.
    const int t = static_cast<int>(std::atan(std::fabs(py / px)) * kRadToDeg);
    return static_cast<float>(px > 0 && py > 0 ? t : 90 - t);
}

// Both directions are reduced to slopes, so a flake straight ahead and one straight behind give
// the same angle; FollowFood tells them apart by x.
float FoodBearing(const CFish& f, const CFoodFlake& flake) {
    const float* p = flake.position;
    const double s1 = Slope(f.snoutZ - f.posZ, f.snoutX - f.posX); // the fish's axis, seen from above
    const double s2 = Slope(f.posZ - p[2], f.posX - p[0]);         // the line to the flake
    return static_cast<float>(CrossingAngle(s1, s2));
}

void FollowFood(CFish& f, std::span<const CFoodFlake, kFlakeSlots> flakes) {
    // Cleared on each call, so the flag lasts only while a flake is in range. Flakes are taken in
    // slot order, not by distance.
    f.chasingFood = false;
    for (const CFoodFlake& flake : flakes) {
        if (!flake.IsActive())
            continue;
        const float x = flake.position[0], y = flake.position[1], z = flake.position[2];
        if (std::fabs(f.snoutX - x) < 20 && std::fabs(f.snoutY - y) < 20) {
            f.chasingFood = true;
            f.AdjustSpeed(0.1f, 0.2f);
            const float lift = FlakeAngle(flake);
            const float bearing = FoodBearing(f, flake);
            if (bearing < 1) {
                f.TurnPitch(lift, !(f.snoutY > y), PitchRule::Aim); // on course: aim the pitch
            } else {
                // The heading turn waits while the fish is still turning, so
                // the course is corrected in steps.
                if ((f.towardMinusX && f.snoutX > x) || (f.towardPlusX && f.snoutX < x))
                    f.TurnHeading(bearing, f.snoutZ > z, HeadingRule::Aim); // ahead
                // The bearing ignores direction, so a flake behind needs the rest of the half
                // turn: 30 asks for 150.
                if ((f.towardMinusX && f.snoutX < x) || (f.towardPlusX && f.snoutX > x))
                    f.TurnHeading(180 - bearing, true, HeadingRule::Aim); // behind
            }
        }
        if (std::fabs(f.snoutX - x) < 3 && std::fabs(f.snoutY - y) < 3)
            f.AdjustSpeed(0.1f, 0.1f); // close: slow down to take it
    }
}

void NudgeFood(const CFish& f, std::span<CFoodFlake, kFlakeSlots> flakes) {
    for (CFoodFlake& flake : flakes) {
        if (!flake.IsActive())
            continue;
        // Measured from the last drawn position: Nudge changes only the offset, which shows here
        // after the flake's next Draw.
        const float dx = f.snoutX - flake.position[0];
        const float dy = f.snoutY - flake.position[1];
        const float dz = f.snoutZ - flake.position[2];
        if (std::fabs(dx) < 3 && std::fabs(dy) < 3 && std::fabs(dz) < 10) {
            flake.Nudge(0.005f * dx, 0.005f * dy, 0); // drifts towards the mouth
            // An expired flake stays active until its next Draw, so alive is tested to count it as
            // eaten once.
            if (std::fabs(dx) < 2 && std::fabs(dy) < 2 && std::fabs(dz) < 5 && flake.alive > 0)
                flake.Expire(); // eaten
        }
    }
}
