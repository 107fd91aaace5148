// The swim animation: once per frame it turns the fish's state into the
// deformation arrays of the body model (segment headings, body and fin waves,
// jaw opening, eye wobble), tilts the fish by its pitch, draws it with the
// part emitters and lets it move. The arrays live on the stack of Draw.
#include <GL/gl.h>
#include <cmath>

#include "fish/CFish.h"
#include "fish/FishGl.h"
#include "fish/SteeringAngles.h"
#include "platform/Random.h"

namespace {
constexpr float kFullTurn = 6.283185f; // a phase above this starts again at 0
constexpr float kPi = 3.1415925f;

// The advance rule shared by the five waves: the phase moves by one step
// every (period + 2) frames and starts again at 0 once past a full turn.
void AdvanceWave(float& phase, int& tick, int period, float step) {
    const int old = tick;
    tick = old + 1;
    if (old > period) {
        phase += step;
        tick = 0;
    }
}
} // namespace

void CFish::Draw(int k) {
    kind = k;
    float bend[kBodyColumns] = {}, bodyWave[kBodyColumns] = {}, dorsalWave[kDorsalColumns] = {},
          pectoralWave[kPectoralPoints] = {}, pelvicWave[kPelvicPoints] = {};
    float tailWave[kTailPoints] = {}, lowerJawDrop[6] = {}, upperJawLift[4] = {};

    ComputeBend(bend);
    ComputeBodyWave(bodyWave);
    ComputeDorsalWave(dorsalWave);
    ComputePectoralWave(pectoralWave);
    ComputePelvicWave(pelvicWave);
    ComputeTailWave(tailWave);
    ComputeLowerJaw(lowerJawDrop);
    ComputeUpperJaw(upperJawLift);
    UpdateEyeOffset();

    glPushMatrix();
    glRotatef(-90, 1, 0, 0); // model z becomes scene up
    // Tilt by one degree per frame towards the pitch target.
    if (pitch < pitchTarget)
        pitch += 1;
    if (pitch > pitchTarget)
        pitch -= 1;
    const float h = heading * kDegToRadFloat;
    glRotatef(-pitch, std::sin(h), -std::cos(h), 0); // about the horizontal axis across the heading
    MaybeReroll();

    DrawBody(bodyWave, bend);
    DrawLowerJaw(bend, lowerJawDrop);
    DrawUpperJaw(bend, upperJawLift);
    DrawDorsalFin(bend, dorsalWave);
    DrawPectoralFins(bend, pectoralWave);
    DrawPelvicFins(bend, pelvicWave);
    DrawTailFin(bend, tailWave);
    DrawLeftEye(bend);
    DrawRightEye(bend);
    FlushFishBatch(); // the fish's strips, when they were gathered

    Move();
    UpdateSnoutBox();
    glColor3f(1, 1, 1);
    glPopMatrix();
}

void CFish::ComputeBend(float out[kBodyColumns], int n) {
    ComputeBend(out, n, headingTarget);
}

void CFish::ComputeBend(float out[kBodyColumns], int n, float target) {
    const float T = target;
    if (std::fabs(lastHeadingTarget - T) > 0.01f) { // a new turn
        turnSettled = false;
        bodyStraight = false;
        lastHeadingTarget = T;
    }

    // The heading moves one degree every third frame.
    const int old = turnTick;
    turnTick = old + 1;
    if (old > 1) {
        turnTick = 0;
        if (!turnSettled) {
            if (heading < T) {
                heading += 1;
                if (heading > T)
                    heading = T;
            } else {
                heading -= 1;
                if (heading < T)
                    heading = T;
            }
        }
    }
    if (int(heading - T) == 0)
        turnSettled = true;

    if (!turnSettled) {
        // Turning: the snout points along the heading, each segment further
        // back trails by g more degrees.
        float g = std::fabs(heading - lastHeadingTarget) / 25;
        if (g > 0.3f)
            g = 0.3f;
        for (int i = 0; i < n; ++i) {
            if (heading < T)
                out[i] = heading - float(i) * g;
            else if (heading > T)
                out[i] = heading + float(i) * g;
            else
                out[i] = heading;
            segmentBend[i] = int(out[i]);
        }
        if (wallCode == 1 || wallCode == 2) { // a side wall: finish the turn at once
            for (int i = 0; i < n; ++i) {
                out[i] = T;
                segmentBend[i] = int(T);
            }
            heading = T;
        }
        return;
    }

    // Settled: every segment walks one degree per frame to the target.
    if (!bodyStraight) {
        bool moved = false;
        for (int i = 0; i < n; ++i) {
            if (float(segmentBend[i]) < T) {
                segmentBend[i] += 1;
                if (float(segmentBend[i]) > T)
                    segmentBend[i] = int(T);
                moved = true;
            }
            if (float(segmentBend[i]) > T) {
                segmentBend[i] -= 1;
                if (float(segmentBend[i]) < T)
                    segmentBend[i] = int(T);
                moved = true;
            }
        }
        if (!moved)
            bodyStraight = true;
    }
    for (int i = 0; i < n; ++i)
        out[i] = float(segmentBend[i]);
}

void CFish::ComputeBodyWave(float out[kBodyColumns]) {
    for (int i = 0; i < kBodyColumns; ++i) {
        out[i] = i < bodyWaveStart ? 0.0f
                                   : float(i - bodyWaveStart) * 0.002f *
                                         std::sin(float(i) * bodyWaveNumber + bodyWavePhase) * float(size);
    }
    AdvanceWave(bodyWavePhase, bodyWaveTick, bodyWaveInterval, bodyWaveStep);
    if (bodyWavePhase > kFullTurn)
        bodyWavePhase = 0;
}

void CFish::ComputeDorsalWave(float out[kDorsalColumns]) {
    for (int i = 0; i < 9; ++i)
        out[i] = std::sin(float(i) * dorsalWaveNumber + dorsalWavePhase) * float(size) * dorsalWaveAmplitude;
    AdvanceWave(dorsalWavePhase, dorsalWaveTick, 1, dorsalWaveStep);
    if (dorsalWavePhase > kFullTurn)
        dorsalWavePhase = 0;
}

void CFish::ComputePectoralWave(float out[kPectoralPoints]) {
    for (int i = 0; i < 12; ++i)
        out[i] =
            std::sin(float(i) * pectoralWaveNumber + pectoralWavePhase) * float(size) * pectoralWaveAmplitude;
    AdvanceWave(pectoralWavePhase, pectoralWaveTick, 2, pectoralWaveStep);
    if (pectoralWavePhase > kFullTurn)
        pectoralWavePhase = 0;
}

void CFish::ComputePelvicWave(float out[kPelvicPoints]) {
    for (int i = 0; i < 7; ++i)
        out[i] = float(i) * std::sin(float(i) * pelvicWaveNumber + pelvicWavePhase) * float(size) *
                 pelvicWaveAmplitude;
    AdvanceWave(pelvicWavePhase, pelvicWaveTick, pelvicWaveInterval, pelvicWaveStep);
    if (pelvicWavePhase > kFullTurn) {
        // Each full turn the pelvic fins pick a new pace.
        pelvicWavePhase = 0;
        pelvicWaveInterval = random->Next() % 3;
        pelvicWaveStep = kPi / float(random->Next() % 16 + 2);
    }
}

void CFish::ComputeTailWave(float out[kTailPoints]) {
    for (int i = 0; i < kTailPoints; ++i)
        out[i] = std::sin(float(i) * tailWaveNumber + tailWavePhase) * float(size) * tailWaveAmplitude;
    AdvanceWave(tailWavePhase, tailWaveTick, 1, tailWaveStep);
    if (tailWavePhase > kFullTurn)
        tailWavePhase = 0;
}

void CFish::ComputeLowerJaw(float out[6]) {
    for (int i = 0; i < 6; ++i)
        out[i] = mouthClosed ? 0.0f : float(size) * lowerJawAmplitude * float(6 - i);
}

void CFish::ComputeUpperJaw(float out[4]) {
    for (int i = 0; i < 4; ++i)
        out[i] = mouthClosed ? 0.0f : float(size) * upperJawAmplitude * float(4 - i);
    const int old = mouthTick;
    mouthTick = old + 1;
    if (old > mouthPeriod) {
        mouthTick = 0;
        mouthClosed = !mouthClosed;
        mouthPeriod = random->Next() % 20 + 15;
    }
}

void CFish::UpdateEyeOffset() {
    eyeOffset += pitchTarget > 0 ? eyeStep : -eyeStep;
    if (random->Next() % 5 == 0)
        eyeOffset += 1.5f * eyeStep;
    if (random->Next() % 5 == 1)
        eyeOffset -= 1.5f * eyeStep;
    if (eyeOffset > eyeLimit)
        eyeOffset = eyeLimit;
    if (eyeOffset < -eyeLimit)
        eyeOffset = -eyeLimit;
}

void CFish::RerollSwim(bool closed) {
    mouthClosed = closed;
    random->Next(); // drawn and not used
    tailWavePhase = 0;
    tailWaveTick = 0;
    tailWaveAmplitude = float(random->Next() % 4 + 1) * 0.01f;
    tailWaveStep = kPi / 6;
    tailWaveNumber = kPi / float(random->Next() % 10 + 15);
    dorsalWavePhase = 0;
    dorsalWaveTick = 0;
    dorsalWaveAmplitude = float(random->Next() % 3) * 0.01f + 0.005f;
    dorsalWaveNumber = kPi / float(random->Next() % 5 + 3);
    dorsalWaveStep = kPi / float(random->Next() % 4 + 3);
    mouthTick = 0;
    upperJawAmplitude = float(random->Next() % 20) * 0.00001f;
    lowerJawAmplitude = float(random->Next() % 20) * 0.00001f;
}
