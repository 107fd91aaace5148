// Placeholder: the bubble stream.
#include "effects/CParticleSystem.h"

CParticleSystem::~CParticleSystem() {
    delete[] pool;
}
bool CParticleSystem::Create(int n) {
    count = n;
    pool = new Particle[n]();
    return true;
}
bool CBubbleEmitter::Create(int n) {
    return CParticleSystem::Create(n);
}
void CBubbleEmitter::Update() {}
void CBubbleEmitter::Draw(int n) {
    count = n;
}
void CBubbleEmitter::SetColored(bool c) {
    colored = c;
}
