// Motion and steering of one fish. A fish keeps a speed, a heading target and
// a pitch target; the swim animation turns the heading and pitch towards the
// targets, and Move advances the fish along its heading once per drawn frame.
// Every steering reaction (walls, the random re-roll, other fish, food) is a
// small rule-based change of the targets made through AdjustSpeed, TurnHeading
// and TurnPitch. Angles are degrees; heading 0 points the snout towards -x and
// heading h moves the fish along (-cos h, 0, sin h).
#include <algorithm>
#include <cmath>

#include "fish/CFish.h"
#include "fish/SteeringAngles.h"
#include "platform/Random.h"

namespace {

// Heading ranges that point the snout towards -x: [0, 90], [270, 360],
// [-90, 0] and [-360, -270].
bool PointsTowardMinusX(float h) {
    return (h >= 0 && h <= 90) || (h >= 270 && h <= 360) || (h >= -90 && h <= 0) || (h >= -360 && h <= -270);
}

// Heading ranges that move the fish towards +z: [0, 180] and [-360, -180].
bool PointsTowardPlusZ(float h) {
    return (h >= 0 && h <= 180) || (h >= -360 && h <= -180);
}

} // namespace

void CFish::SetBounds(float left, float right, float top, float bottom, float back, float front) {
    boundLeft = left;
    boundRight = right;
    boundTop = top + 10;      // the fish may rise a little above the picture's top
    boundBottom = bottom + 5; // and keep clear of the bottom
    boundBack = back;         // depth runs from 2 * back to back
    boundFront = front;       // stored only

    boxLength = 0.6438f;
    boxBreadth = 1.0f;
    boxHeight = 0.1815f;
    touchingFish = false;

    // Placeholder boxes and points around the origin until the first draw.
    innerMaxX = outerMaxX = 0.3219f;
    innerMinX = outerMinX = -0.3219f;
    innerMaxY = outerMaxY = 0.0908f;
    innerMinY = outerMinY = -0.0908f;
    innerMaxZ = outerMaxZ = 0.5f;
    innerMinZ = outerMinZ = -0.5f;
    snoutX = 0.3219f, snoutY = -0.00015f, snoutZ = 0.1531f;
    tailX = -0.3219f, tailY = 0.0f, tailZ = 0.0558f;
}

void CFish::AdjustSpeed(float step, float target) {
    if (speed < target)
        speed += step;
    if (speed > target)
        speed -= step;
    if (speed < 0.1f)
        speed = 0.1f;
    if (speed > 0.3f)
        speed = 0.3f;
}

void CFish::TurnHeading(float amount, bool sense, HeadingRule rule) {
    float& h = headingTarget;
    if (std::fabs(heading - h) > 0.1f)
        return; // still turning: a new heading waits until this turn is done

    // A turn by d towards sense: the target falls when sense equals the -x
    // facing flag and rises otherwise.
    auto turnBy = [&](float d) { h = (sense == towardMinusX) ? h - d : h + d; };
    switch (rule) {
    case HeadingRule::Random: {
        random->Next();
        const int r = random->Next() % 170;
        h = (h > 180) ? h - r : h + r;
        break;
    }
    case HeadingRule::Reverse:
        h = (h > 180) ? h - 180 : h + 180;
        break;
    case HeadingRule::SmallRandom:
        turnBy(static_cast<float>(random->Next() % 15));
        break;
    case HeadingRule::Dodge:
        turnBy(static_cast<float>(random->Next() % 10 + 10));
        break;
    case HeadingRule::AboutTurn:
        turnBy(180.0f);
        break;
    case HeadingRule::Aim:
        turnBy(static_cast<float>(static_cast<int>(std::fabs(amount))));
        break;
    }
    if (h < -360)
        h = -360;
    if (h > 360)
        h = 360;
}

void CFish::TurnPitch(float amount, bool sense, PitchRule rule) {
    float& p = pitchTarget;
    switch (rule) {
    case PitchRule::Random: {
        const int r = random->Next() % 15 + 15;
        p = (p > 0) ? p - r : p + r;
        break;
    }
    case PitchRule::Bounce:
        p = -p;
        break;
    case PitchRule::Nudge:
        p = sense ? p + 1 : p - 1;
        break;
    case PitchRule::Aim: {
        const float up = p + amount, down = p - amount;
        if (up > 90 || down < -90)
            return; // out of reach: nothing changes, not even the clamp
        p = sense ? up : down;
        break;
    }
    }
    if (p < -45)
        p = -45;
    if (p > 45)
        p = 45;
}

void CFish::UpdateFacing() {
    towardMinusX = PointsTowardMinusX(heading);
    towardPlusX = !towardMinusX;
    towardPlusZ = PointsTowardPlusZ(heading);
    towardMinusZ = !towardPlusZ;
    noseUp = pitch > 0;
    noseDown = pitch < 0;

    targetTowardMinusX = PointsTowardMinusX(headingTarget);
    targetTowardPlusX = !targetTowardMinusX;
    targetTowardPlusZ = PointsTowardPlusZ(headingTarget);
    targetTowardMinusZ = !targetTowardPlusZ;
    targetNoseUp = pitchTarget > 0;
    targetNoseDown = pitchTarget < 0;
}

void CFish::Move() {
    if (heading > 360)
        heading = 180;
    if (heading < -360)
        heading = -180;
    UpdateFacing();

    // Just hit a side wall: turn on the spot until nearly facing the new way.
    if (std::fabs(heading - headingTarget) > 15 && IsSideWall(wallHit))
        return;

    const float h = heading * kDegToRadFloat;
    const float p = pitchTarget * kDegToRadFloat;
    const float dx = std::fabs(std::cos(h) * speed);
    const float dz = std::fabs(std::sin(h) * speed);
    if (towardMinusX) {
        if (wallHit != WallHit::Left)
            posX -= dx;
    } else if (wallHit != WallHit::Right) {
        posX += dx;
    }
    if (towardPlusZ) {
        if (wallHit != WallHit::Front)
            posZ += dz;
    } else if (wallHit != WallHit::Back) {
        posZ -= dz;
    }
    posY += std::sin(p) * speed; // the target pitch, not the current one, sets the climb
    KeepInTank();
}

void CFish::KeepInTank() {
    const float back = boundBack;
    wallHit = WallHit::None;
    HoldAtWall(); // the rules below take precedence over the hold's wall
    if (posX < boundLeft && targetTowardMinusX) {
        TurnHeading(0, false, HeadingRule::Reverse);
        posX = boundLeft + 2;
        wallHit = WallHit::Left;
    }
    if (posX > boundRight && targetTowardPlusX) {
        TurnHeading(0, false, HeadingRule::Reverse);
        posX = boundRight - 2;
        wallHit = WallHit::Right;
    }
    if (posZ < 2 * back + 10)
        AdjustSpeed(0.01f, 0.1f); // slow down near the back
    if (posZ < 2 * back && targetTowardMinusZ) {
        TurnHeading(0, false, HeadingRule::SmallRandom);
        posZ = 2 * back;
        wallHit = WallHit::Back;
    }
    if (posZ > back - 10)
        AdjustSpeed(0.01f, 0.1f); // slow down near the front
    if (posZ > back && targetTowardPlusZ) {
        TurnHeading(0, true, HeadingRule::SmallRandom);
        posZ = back;
        wallHit = WallHit::Front;
    }
    if (posY >= boundTop) {
        TurnPitch(0, false, PitchRule::Bounce);
        posY = boundTop;
        wallHit = WallHit::Top;
        AdjustSpeed(0.1f, 0.1f);
    }
    if (posY <= boundBottom) {
        TurnPitch(0, true, PitchRule::Bounce);
        posY = boundBottom;
        wallHit = WallHit::Bottom;
        AdjustSpeed(0.1f, 0.1f);
    }
}

// A fish whose target already points back in is not turned at a wall, but
// its heading follows the target only one degree every third frame: still
// swimming outwards, it would leave the tank by tens of units (past the
// camera at the front) and jump back when its target next pointed out. So
// it is held at the wall while it turns. At a side wall the wall hit makes
// the swim animation complete the turn at once, as for any side-wall hit; at
// the back and front it slides along the wall until it faces in.
void CFish::HoldAtWall() {
    const float back = boundBack;
    if (posX < boundLeft && towardMinusX && !targetTowardMinusX) {
        posX = boundLeft;
        wallHit = WallHit::Left;
    }
    if (posX > boundRight && towardPlusX && !targetTowardPlusX) {
        posX = boundRight;
        wallHit = WallHit::Right;
    }
    if (posZ < 2 * back && towardMinusZ && !targetTowardMinusZ) {
        posZ = 2 * back;
        wallHit = WallHit::Back;
    }
    if (posZ > back && towardPlusZ && !targetTowardPlusZ) {
        posZ = back;
        wallHit = WallHit::Front;
    }
}

void CFish::UpdateSnoutBox() {
    const double s = size;
    const double L = s * boxLength, R = s * boxBreadth, T = s * boxHeight;
    const double theta = headingTarget * kBoxDegToRad;
    const double p = pitchTarget * kBoxDegToRad;

    const double ax = std::fabs(std::cos(theta) * std::cos(p)) * L / 2;
    const double by = std::fabs(std::sin(p)) * L / 2;
    const double cy = std::fabs(std::cos(p)) * T / 2;
    const double dz = std::fabs(std::cos(theta)) * R / 2;
    const double ez = std::fabs(std::sin(theta)) * L / 2;
    const double halfY = std::max(by, cy), halfZ = std::max(ez, dz);

    snoutX = static_cast<float>(towardMinusX ? posX - ax : posX + ax);
    snoutY = static_cast<float>(noseUp ? posY + by : posY - by);
    snoutZ = static_cast<float>(towardMinusZ ? posZ - ez : posZ + ez);
    tailX = 2 * posX - snoutX;
    tailY = 2 * posY - snoutY;
    tailZ = 2 * posZ - snoutZ;

    innerMaxX = static_cast<float>(posX + ax), innerMinX = static_cast<float>(posX - ax);
    innerMaxY = static_cast<float>(posY + halfY), innerMinY = static_cast<float>(posY - halfY);
    innerMaxZ = static_cast<float>(posZ + halfZ), innerMinZ = static_cast<float>(posZ - halfZ);
    outerMaxX = static_cast<float>(posX + ax + L / 2), outerMinX = static_cast<float>(posX - ax - L / 2);
    outerMaxY = static_cast<float>(posY + halfY + T / 4),
    outerMinY = static_cast<float>(posY - halfY - T / 4);
    outerMaxZ = static_cast<float>(posZ + halfZ + R / 4),
    outerMinZ = static_cast<float>(posZ - halfZ - R / 4);
}

SwimReroll CFish::MaybeReroll() {
    if (chasingFood || touchingFish)
        return SwimReroll::None; // food and neighbours steer the fish meanwhile
    const int old = rerollCountdown;
    rerollCountdown = old + 1;
    if (old <= 200)
        return SwimReroll::None;
    rerollCountdown = random->Next() % 100;

    AdjustSpeed(0.05f, static_cast<float>((random->Next() % 4 + 1) * 0.1));
    if (std::fabs(heading - headingTarget) < 0.01f) {
        // Random turns only in the back part of the swim region.
        if (posZ > -75 && posZ < -60)
            TurnHeading(0, true, HeadingRule::Random);
        if (posZ > -90 && posZ < -75)
            TurnHeading(0, false, HeadingRule::Random);
        TurnPitch(0, false, PitchRule::Random);
    }
    return random->Next() % 2 == 0 ? SwimReroll::MouthClosed : SwimReroll::MouthOpen; // at random
}
