// The bubble stream. Each bubble starts just below the system's origin,
// rises with growing speed and is reborn at the source when it has risen 130
// units or its life runs out. Drawing gives every bubble a fresh sideways and
// depth jitter each frame, so the stream shimmers.
//
// Cost: up to 1000 immediate-mode quads per frame in one glBegin/glEnd; the
// pool is allocated once at start-up.
#include "effects/CParticleSystem.h"

#include <GL/gl.h>

#include <bit>
#include <cstdint>
#include <new>

#include "assets/AssetStore.h"
#include "assets/AssetTexture.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"

namespace {

// The upward acceleration, bit for bit (0.000833333295, about 1/1200).
const float kRiseAcceleration = std::bit_cast<float>(std::uint32_t{0x3A5A740D});

// (rand % m - rand % m) with the first draw first.
int RandDifference(RandomGenerator& random, int m) {
    const int first = random.Next() % m;
    return first - random.Next() % m;
}

} // namespace

bool CParticleSystem::Create(int n) {
    pool.reset();
    count = capacity = 0;
    if (n < 0)
        return false;
    pool.reset(new (std::nothrow) Particle[n]());
    if (!pool)
        return false;
    count = capacity = n;
    return true;
}

bool CBubbleEmitter::Create(int n) {
    if (!CParticleSystem::Create(n))
        return false;
    for (int i = 0; i < n; ++i) {
        Particle& p = pool[i];
        p.x = static_cast<float>((random->Next() % 9) * 0.005);
        p.y = static_cast<float>((random->Next() % 9) * 0.005 - 1);
        p.z = static_cast<float>((random->Next() % 6) * 0.005);
        p.vx = static_cast<float>(RandDifference(*random, 9000) * 7e-6);
        p.vy = static_cast<float>((random->Next() % 9000) * 4.2e-5 * 0.33333334);
        p.vz = static_cast<float>((random->Next() % 9000) * 1e-6);
        p.ax = 0, p.ay = kRiseAcceleration, p.az = 0;
        p.life = 200;
        p.size = static_cast<float>((random->Next() % 10 + 1) * 0.1);
        p.fade = static_cast<float>((random->Next() % 50) * 0.05);
        p.r = static_cast<float>(random->Next() % 255);
        p.g = static_cast<float>(random->Next() % 255);
        p.b = static_cast<float>(random->Next() % 255);
    }

    unsigned int sprite = 0;
    const bool extracted = LoadAssetTexture(kAssetParticle, "Particle1", AssetLoader::Bitmap, &sprite);
    spriteTexture.Reset(sprite);
    return extracted;
}

void CBubbleEmitter::SetColored(bool on) {
    colored = on;
}

void CBubbleEmitter::ReleaseTexture() {
    spriteTexture.Reset();
}

void CBubbleEmitter::Draw(int n) {
    DrawParticles<true>(n);
}

void CBubbleEmitter::Advance(int n) {
    DrawParticles<false>(n);
}

template <bool Emit> void CBubbleEmitter::DrawParticles(int n) {
    count = n < 0 ? 0 : (n > capacity ? capacity : n);
    if constexpr (Emit) {
        glBindTexture(GL_TEXTURE_2D, spriteTexture.Name());
        glBegin(GL_QUADS);
    }
    for (int i = 0; i < count; ++i) {
        const Particle& p = pool[i];
        const float jx = static_cast<float>((random->Next() % 20) * 0.01); // fresh jitter every frame
        const float jz = static_cast<float>((random->Next() % 20) * 0.01);
        if constexpr (!Emit)
            continue;
        const float x = p.x + jx, z = p.z + jz, s = p.size;
        if (colored)
            glColor3ub(static_cast<GLubyte>(p.r), static_cast<GLubyte>(p.g), static_cast<GLubyte>(p.b));
        glTexCoord2f(0, 0);
        glVertex3f(x - s, p.y - s, z);
        glTexCoord2f(1, 0);
        glVertex3f(x - s, p.y + s, z);
        glTexCoord2f(1, 1);
        glVertex3f(x + s, p.y + s, z);
        glTexCoord2f(0, 1);
        glVertex3f(x + s, p.y - s, z);
    }
    if constexpr (Emit)
        glEnd();
    Update();
    if (Emit && colored)
        glColor3ub(255, 255, 255);
}

void CBubbleEmitter::Update() {
    for (int i = 0; i < count; ++i) {
        Particle& p = pool[i];
        p.x += p.vx;
        p.y += p.vy;
        p.z += p.vz;
        p.vy += p.ay; // only the upward acceleration is applied
        p.life -= p.fade;
        if (!(p.y > -25) || p.y >= 130 || !(p.life > 0))
            Rebirth(p);
    }
}

// A reborn bubble starts faster than the first generation: its z, vy and vz
// come from other ranges than in Create. Its size stays.
void CBubbleEmitter::Rebirth(Particle& p) {
    p.x = static_cast<float>((random->Next() % 9) * 0.005);
    p.y = static_cast<float>((random->Next() % 9) * 0.005 - 1);
    p.z = static_cast<float>((random->Next() % 9000) * 1e-6);
    p.vx = static_cast<float>(RandDifference(*random, 9000) * 7e-6);
    p.vy = static_cast<float>((random->Next() % 9000) * 4.2e-5);
    p.vz = static_cast<float>((random->Next() % 90000) * 1e-6); // rand never reaches 90000
    p.ax = 0, p.ay = kRiseAcceleration, p.az = 0;
    p.life = 200;
    p.fade = static_cast<float>((random->Next() % 50) * 0.05);
    p.r = static_cast<float>(random->Next() % 255);
    p.g = static_cast<float>(random->Next() % 255);
    p.b = static_cast<float>(random->Next() % 255);
}
