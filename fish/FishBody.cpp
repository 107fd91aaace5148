// Placeholder: the body model emitters.
#include "fish/CFish.h"

void RotationMatrix(float out[16], float, float, float, float) {
    for (int i = 0; i < 16; ++i)
        out[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}
void CFish::SetSegmentRotation(float) {}
void CFish::EmitVertex(float, float, float, float, float, float, float, float) {}
void CFish::DrawBody(const float*, const float*) {}
void CFish::DrawLowerJaw(const float*, const float*) {}
void CFish::DrawUpperJaw(const float*, const float*) {}
void CFish::DrawDorsalFin(const float*, const float*) {}
void CFish::DrawPectoralFins(const float*, const float*) {}
void CFish::DrawPelvicFins(const float*, const float*) {}
void CFish::DrawTailFin(const float*, const float*) {}
void CFish::DrawLeftEye(const float*) {}
void CFish::DrawRightEye(const float*) {}
