// A food flake: a small beige disc that sinks and tumbles from where it was
// dropped until a fish eats it or it reaches the bottom.
#pragma once

#include "platform/GlNames.h"
#include "platform/Random.h"

constexpr int kFlakeSlots = 10; // flakes the tank keeps

class CFoodFlake {
public:
    // Motion and drift are drawn from random, the tank's generator.
    explicit CFoodFlake(RandomGenerator& random) : random(&random) {}
    virtual ~CFoodFlake();

    void Reset();                          // new motion, back to the top, alive; compiles the disc once
    void Spawn(float x, float y, float z); // origin = (x, y, z), then Reset
    void SetActive(bool on) { active = on; }
    bool IsActive() const { return active; }
    void Draw();                    // draws under the caller's matrix, then advances
    void Expire() { alive = 0.0f; } // the next Draw frees the slot
    void Nudge(float dx, float dy, float dz);
    // Deletes the disc's display list; the GL context must be current.
    void ReleaseList();

    RandomGenerator* random;                // never null
    float offset[3] = {0.0f, 1.0f, 0.0f};   // position relative to origin; y sinks
    float tilt = 0.0f;                      // rotation about x, degrees
    float spin = 0.0f;                      // rotation about y, degrees
    float sinkSpeed = 0.0f;                 // subtracted from offset y per update
    float alive = 0.0f;                     // 1.0 while it can be drawn and eaten
    GlLists discList;                       // the compiled disc, one list
    float position[3] = {0.0f, 0.0f, 0.0f}; // world position as last drawn
    float origin[3] = {0.0f, 0.0f, -70.0f}; // where it was dropped
    bool active = false;                    // the slot is in use
};
