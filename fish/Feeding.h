// Food attraction. A fish whose snout comes within 20 units of an active
// flake (in x and y; depth does not count) speeds up and aims its heading,
// then its pitch, at it; within 3 units it slows down again. NudgeFood pulls
// a flake that is close to the snout slightly towards the mouth and eats it
// when it is closer still. Both run right after the fish is drawn.
#pragma once

#include "effects/CFoodFlake.h"
#include "fish/CFish.h"

#include <span>

// A folded angle in degrees of the flake's x, y position about the origin.
float FlakeAngle(const CFoodFlake& flake);
// The angle in degrees, 0..90, between the fish's axis and the line from the
// fish to the flake, both seen from above.
float FoodBearing(const CFish& fish, const CFoodFlake& flake);
// Steering and speed reaction of the fish to every flake.
void FollowFood(CFish& fish, std::span<const CFoodFlake, kFlakeSlots> flakes);
// The fish pulls the flakes near its snout and eats the nearest.
void NudgeFood(const CFish& fish, std::span<CFoodFlake, kFlakeSlots> flakes);
