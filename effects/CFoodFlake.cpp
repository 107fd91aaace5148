// A food flake: a beige disc of radius 0.15 that sinks from where it was
// dropped, drifting a little and tumbling, until a fish eats it or it
// reaches 40 units below its drop point. The disc is compiled into a display
// list by the first Reset and kept for every later drop, so drawing a flake
// is one glCallList.
#include "effects/CFoodFlake.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/Random.h"

namespace {

// rand - rand with the first draw first.
int RandDifference(RandomGenerator& random) {
    const int first = random.Next();
    return first - random.Next();
}

constexpr int kDiscVertices = 500;
constexpr float kDiscStep = 0.01256637f; // radians; the fan stops one step short of a full turn
constexpr float kDiscRadius = 0.15f;
constexpr float kBottom = -40.0f; // offset y at which the flake comes to rest

} // namespace

// The display list is released by ReleaseList while the context is current:
// the destructor may run after the context is gone (platform/GlNames.h).
CFoodFlake::~CFoodFlake() = default;

void CFoodFlake::Reset() {
    offset[0] = static_cast<float>(RandDifference(*random) * 4.2115542e-5);
    offset[1] = 1.0f;
    offset[2] = static_cast<float>(RandDifference(*random) * 1.1597033e-5);
    tilt = static_cast<float>(RandDifference(*random) * 0.0054933317); // up to +-180 degrees
    const double spinFirst = RandDifference(*random) * 0.0054933317;
    spin = static_cast<float>(spinFirst + RandDifference(*random) * 0.0054933317); // up to +-360 degrees
    sinkSpeed = static_cast<float>((random->Next() % 10) * 0.0005 + 0.005);
    alive = 1.0f;
    position[0] = position[1] = position[2] = 0.0f;

    if (discList.Held())
        return; // the disc is the same for every drop
    discList.Generate(1);
    glNewList(discList.Base(), GL_COMPILE);
    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    glColor3ub(243, 225, 159);
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < kDiscVertices; ++i) {
        const float a = i * kDiscStep;
        glVertex2f(kDiscRadius * std::cos(a), kDiscRadius * std::sin(a));
    }
    glEnd();
    glColor3ub(255, 255, 255);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();
    glEndList();
}

void CFoodFlake::Spawn(float x, float y, float z) {
    origin[0] = x, origin[1] = y, origin[2] = z;
    Reset();
}

void CFoodFlake::Draw() {
    glTranslatef(origin[0], origin[1], origin[2]);
    if (alive != 0.0f) {
        glPushMatrix();
        glRotated(spin, 0, 1, 0);
        glTranslatef(offset[0], offset[1] - 0.2f, offset[2]);
        glRotated(tilt, 1, 0, 0);
        glCallList(discList.Base());
        glPopMatrix();
        // The position the fish read leaves out the spin rotation.
        position[0] = origin[0] + offset[0];
        position[1] = origin[1] + (offset[1] - 0.2f);
        position[2] = origin[2] + offset[2];
    } else {
        active = false; // eaten or at rest: the slot is free for the next drop
    }

    if (offset[1] > kBottom) {
        offset[0] = static_cast<float>(offset[0] + RandDifference(*random) * 6.103702e-8);
        offset[1] -= sinkSpeed;
        offset[2] = static_cast<float>(offset[2] + RandDifference(*random) * 6.103702e-8);
        tilt += 0.4f;
        spin += 2.0f;
    } else {
        offset[1] = kBottom;
        tilt = static_cast<float>(tilt - random->Next() * 6.103702e-6);
        spin = static_cast<float>(spin + random->Next() * 3.0518509e-5);
        Expire();
    }
}

void CFoodFlake::Nudge(float dx, float dy, float dz) {
    offset[0] += dx, offset[1] += dy, offset[2] += dz;
}

void CFoodFlake::ReleaseList() {
    discList.Reset();
}
