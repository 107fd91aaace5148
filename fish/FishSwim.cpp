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
} // namespace

bool Wave::Advance() {
    const int old = tick;
    tick = old + 1;
    if (old > interval) {
        phase += step;
        tick = 0;
    }
    if (phase > kFullTurn) {
        phase = 0;
        return true;
    }
    return false;
}

void CFish::Draw(int k, FishGl& gl) {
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
    const SwimReroll reroll = MaybeReroll();
    if (reroll != SwimReroll::None)
        RerollSwim(reroll == SwimReroll::MouthClosed);

    DrawBody(gl, bodyWave, bend);
    DrawLowerJaw(gl, bend, lowerJawDrop);
    DrawUpperJaw(gl, bend, upperJawLift);
    DrawDorsalFin(gl, bend, dorsalWave);
    DrawPectoralFins(gl, bend, pectoralWave);
    DrawPelvicFins(gl, bend, pelvicWave);
    DrawTailFin(gl, bend, tailWave);
    DrawLeftEye(gl, bend);
    DrawRightEye(gl, bend);
    gl.FishDone(); // the fish's strips, when they were gathered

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
        if (IsSideWall(wallHit)) { // finish the turn at once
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
    const Wave& w = swim.body;
    for (int i = 0; i < kBodyColumns; ++i)
        out[i] = i < swim.bodyStart ? 0.0f : float(i - swim.bodyStart) * w.amplitude * w.At(i) * float(size);
    swim.body.Advance();
}

void CFish::ComputeDorsalWave(float out[kDorsalColumns]) {
    const Wave& w = swim.dorsal;
    for (int i = 0; i < kDorsalColumns; ++i)
        out[i] = w.At(i) * float(size) * w.amplitude;
    swim.dorsal.Advance();
}

void CFish::ComputePectoralWave(float out[kPectoralPoints]) {
    const Wave& w = swim.pectoral;
    for (int i = 0; i < kPectoralPoints; ++i)
        out[i] = w.At(i) * float(size) * w.amplitude;
    swim.pectoral.Advance();
}

void CFish::ComputePelvicWave(float out[kPelvicPoints]) {
    const Wave& w = swim.pelvic;
    for (int i = 0; i < kPelvicPoints; ++i)
        out[i] = float(i) * w.At(i) * float(size) * w.amplitude;
    if (swim.pelvic.Advance()) {
        // Each full turn the pelvic fins pick a new pace.
        swim.pelvic.interval = random->Next() % 3;
        swim.pelvic.step = kPi / float(random->Next() % 16 + 2);
    }
}

void CFish::ComputeTailWave(float out[kTailPoints]) {
    const Wave& w = swim.tail;
    for (int i = 0; i < kTailPoints; ++i)
        out[i] = w.At(i) * float(size) * w.amplitude;
    swim.tail.Advance();
}

void CFish::ComputeLowerJaw(float out[6]) {
    for (int i = 0; i < 6; ++i)
        out[i] = swim.mouthClosed ? 0.0f : float(size) * swim.lowerJawAmplitude * float(6 - i);
}

void CFish::ComputeUpperJaw(float out[4]) {
    for (int i = 0; i < 4; ++i)
        out[i] = swim.mouthClosed ? 0.0f : float(size) * swim.upperJawAmplitude * float(4 - i);
    const int old = swim.mouthTick;
    swim.mouthTick = old + 1;
    if (old > swim.mouthPeriod) {
        swim.mouthTick = 0;
        swim.mouthClosed = !swim.mouthClosed;
        swim.mouthPeriod = random->Next() % 20 + 15;
    }
}

void CFish::UpdateEyeOffset() {
    float& offset = swim.eyeOffset;
    const float step = swim.eyeStep;
    offset += pitchTarget > 0 ? step : -step;
    if (random->Next() % 5 == 0)
        offset += 1.5f * step;
    if (random->Next() % 5 == 1)
        offset -= 1.5f * step;
    if (offset > swim.eyeLimit)
        offset = swim.eyeLimit;
    if (offset < -swim.eyeLimit)
        offset = -swim.eyeLimit;
}

// A new swim: the tail and dorsal waves start again with new shapes, the
// jaws with new openings.
void CFish::RerollSwim(bool closed) {
    swim.mouthClosed = closed;
    random->Next(); // drawn and not used
    Wave& tail = swim.tail;
    tail.phase = 0;
    tail.tick = 0;
    tail.amplitude = float(random->Next() % 4 + 1) * 0.01f;
    tail.step = kPi / 6;
    tail.number = kPi / float(random->Next() % 10 + 15);
    Wave& dorsal = swim.dorsal;
    dorsal.phase = 0;
    dorsal.tick = 0;
    dorsal.amplitude = float(random->Next() % 3) * 0.01f + 0.005f;
    dorsal.number = kPi / float(random->Next() % 5 + 3);
    dorsal.step = kPi / float(random->Next() % 4 + 3);
    swim.mouthTick = 0;
    swim.upperJawAmplitude = float(random->Next() % 20) * 0.00001f;
    swim.lowerJawAmplitude = float(random->Next() % 20) * 0.00001f;
}
