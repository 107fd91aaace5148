// Captures what the fish body emitters send to GL: handed to them in place
// of OpenGL's calls, a MeshRecorder keeps every primitive in a list.
#pragma once

#include <GL/gl.h>
#include <vector>

#include "fish/CFish.h"
#include "fish/FishGl.h"

struct RecordedVertex {
    float x, y, z;
    float nx, ny, nz;
    float s, t;
};

struct RecordedPrimitive {
    unsigned int mode;
    std::vector<RecordedVertex> v;
    float modelview[16]; // GL's modelview at glBegin, when asked for
};

class MeshRecorder final : public FishGl {
public:
    MeshRecorder() = default;
    MeshRecorder(const MeshRecorder&) = delete;
    MeshRecorder& operator=(const MeshRecorder&) = delete;

    std::vector<RecordedPrimitive> primitives;
    bool captureModelview = false; // needs a current GL context

    void Begin(unsigned int mode) override {
        primitives.push_back({mode, {}, {}});
        if (captureModelview)
            glGetFloatv(GL_MODELVIEW_MATRIX, primitives.back().modelview);
    }
    void End() override {}
    void Normal(float nx, float ny, float nz) override { n_[0] = nx, n_[1] = ny, n_[2] = nz; }
    void TexCoord(float s, float t) override { st_[0] = s, st_[1] = t; }
    void Vertex(const float p[3]) override {
        primitives.back().v.push_back({p[0], p[1], p[2], n_[0], n_[1], n_[2], st_[0], st_[1]});
    }

private:
    float n_[3] = {}, st_[2] = {};
};

// The per-frame arrays the emitters read, all zero unless set.
struct Deformation {
    float bend[26] = {};
    float bodyWave[26] = {};
    float dorsalWave[9] = {};
    float pectoralWave[12] = {};
    float pelvicWave[7] = {};
    float tailWave[89] = {};
    float lowerJawDrop[6] = {};
    float upperJawLift[4] = {};
};

enum class FishPart { Body, LowerJaw, UpperJaw, Dorsal, Pectoral, Pelvic, Tail, LeftEye, RightEye };

inline constexpr FishPart kAllFishParts[] = {FishPart::Body,   FishPart::LowerJaw, FishPart::UpperJaw,
                                             FishPart::Dorsal, FishPart::Pectoral, FishPart::Pelvic,
                                             FishPart::Tail,   FishPart::LeftEye,  FishPart::RightEye};

// Runs one part emitter of fish (with its current kind) and returns what it sent.
inline std::vector<RecordedPrimitive> EmitPart(CFish& fish, FishPart part, const Deformation& d) {
    MeshRecorder recorder;
    switch (part) {
    case FishPart::Body:
        fish.DrawBody(recorder, d.bodyWave, d.bend);
        break;
    case FishPart::LowerJaw:
        fish.DrawLowerJaw(recorder, d.bend, d.lowerJawDrop);
        break;
    case FishPart::UpperJaw:
        fish.DrawUpperJaw(recorder, d.bend, d.upperJawLift);
        break;
    case FishPart::Dorsal:
        fish.DrawDorsalFin(recorder, d.bend, d.dorsalWave);
        break;
    case FishPart::Pectoral:
        fish.DrawPectoralFins(recorder, d.bend, d.pectoralWave);
        break;
    case FishPart::Pelvic:
        fish.DrawPelvicFins(recorder, d.bend, d.pelvicWave);
        break;
    case FishPart::Tail:
        fish.DrawTailFin(recorder, d.bend, d.tailWave);
        break;
    case FishPart::LeftEye:
        fish.DrawLeftEye(recorder, d.bend);
        break;
    case FishPart::RightEye:
        fish.DrawRightEye(recorder, d.bend);
        break;
    }
    return recorder.primitives;
}
