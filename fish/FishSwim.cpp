// Placeholder: the swim animation.
#include "fish/CFish.h"

void CFish::Draw(int k) {
    kind = k;
}
void CFish::ComputeBend(float*, int) {}
void CFish::ComputeBend(float*, int, float) {}
void CFish::ComputeBodyWave(float*) {}
void CFish::ComputeDorsalWave(float*) {}
void CFish::ComputePectoralWave(float*) {}
void CFish::ComputePelvicWave(float*) {}
void CFish::ComputeTailWave(float*) {}
void CFish::ComputeLowerJaw(float*) {}
void CFish::ComputeUpperJaw(float*) {}
void CFish::UpdateEyeOffset() {}
void CFish::RerollSwim(bool) {}
