// The rising bubble stream: a pool of textured quads drawn additively.
// CParticleSystem owns the pool; CBubbleEmitter gives the bubbles their
// start values, their motion and their drawing.
#pragma once

#include "platform/GlNames.h"
#include "platform/Random.h"

#include <memory>

struct Particle {
    float x, y, z;    // position relative to where the frame draws the system
    float vx, vy, vz; // velocity, added to the position every update
    float ax, ay, az; // acceleration; only ay is applied
    float life;       // remaining life, starts at 200
    float fade;       // life lost per update
    float size;       // half the side of the drawn square
    float r, g, b;    // colour 0..254, coloured mode only
};

// Owns its pool; a copy would share nothing sensible, so there is none.
class CParticleSystem {
public:
    CParticleSystem() = default;
    CParticleSystem(const CParticleSystem&) = delete;
    CParticleSystem& operator=(const CParticleSystem&) = delete;
    virtual ~CParticleSystem() = default;
    // Allocates n zeroed particles (any previous pool is released); false
    // when that fails, and then the system stays empty.
    virtual bool Create(int n);
    virtual void Update() = 0;

    int count = 0;                    // particles in use
    std::unique_ptr<Particle[]> pool; // allocated by Create
    int capacity = 0;                 // particles in the pool; count never exceeds it
};

class CBubbleEmitter : public CParticleSystem {
public:
    // Every start value and jitter is drawn from random, the tank's generator.
    explicit CBubbleEmitter(RandomGenerator& random) : random(&random) {}
    bool Create(int n) override;
    void Update() override;
    // Sets count to n (kept within the pool), draws the first n particles,
    // then advances them. The caller sets blending and the matrix.
    void Draw(int n);
    // The same as Draw(n), random draws included, without any GL call: the
    // start-up warm-up, whose frames are never shown.
    void Advance(int n);
    void SetColored(bool colored);
    // Deletes the sprite texture; the GL context must be current.
    void ReleaseTexture();

    bool colored = true;
    GlTexture spriteTexture; // the bubble picture

private:
    RandomGenerator* random;

    template <bool Emit> void DrawParticles(int n);
    void Rebirth(Particle& p);
};

// Bubbles drawn per frame for the "QIPAONUM" setting: 1000 - setting, kept
// within 0..1000 so that a hand-edited value never reads past the pool.
inline int BubbleDrawCount(int bubbleSetting) {
    const long long n = 1000LL - bubbleSetting;
    return n < 0 ? 0 : (n > 1000 ? 1000 : static_cast<int>(n));
}
