// Placeholder: motion and steering.
#include "fish/CFish.h"

void CFish::SetBounds(float left, float right, float top, float bottom, float back, float front) {
    boundLeft = left, boundRight = right, boundTop = top, boundBottom = bottom, boundBack = back,
    boundFront = front;
}
void CFish::Move() {}
void CFish::KeepInTank() {}
void CFish::UpdateFacing() {}
void CFish::UpdateSnoutBox() {}
void CFish::AdjustSpeed(float, float) {}
void CFish::TurnHeading(float, bool, int) {}
void CFish::TurnPitch(float, bool, int) {}
void CFish::MaybeReroll() {}
