// Captures what the fish body emitters send to GL: while a MeshRecorder is
// alive the emitters' GL calls land in its list of primitives instead.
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

class MeshRecorder {
public:
    MeshRecorder() {
        active_ = this;
        fishGl = {Begin, End, Normal, TexCoord, Vertex};
    }
    ~MeshRecorder() {
        fishGl = kOpenGlFishCalls;
        active_ = nullptr;
    }
    MeshRecorder(const MeshRecorder&) = delete;
    MeshRecorder& operator=(const MeshRecorder&) = delete;

    std::vector<RecordedPrimitive> primitives;
    bool captureModelview = false; // needs a current GL context

private:
    static void Begin(unsigned int mode) {
        active_->primitives.push_back({mode, {}, {}});
        if (active_->captureModelview)
            glGetFloatv(GL_MODELVIEW_MATRIX, active_->primitives.back().modelview);
    }
    static void End() {}
    static void Normal(float nx, float ny, float nz) {
        active_->n_[0] = nx, active_->n_[1] = ny, active_->n_[2] = nz;
    }
    static void TexCoord(float s, float t) { active_->st_[0] = s, active_->st_[1] = t; }
    static void Vertex(const float p[3]) {
        MeshRecorder& r = *active_;
        r.primitives.back().v.push_back({p[0], p[1], p[2], r.n_[0], r.n_[1], r.n_[2], r.st_[0], r.st_[1]});
    }

    inline static MeshRecorder* active_ = nullptr;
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
        fish.DrawBody(d.bodyWave, d.bend);
        break;
    case FishPart::LowerJaw:
        fish.DrawLowerJaw(d.bend, d.lowerJawDrop);
        break;
    case FishPart::UpperJaw:
        fish.DrawUpperJaw(d.bend, d.upperJawLift);
        break;
    case FishPart::Dorsal:
        fish.DrawDorsalFin(d.bend, d.dorsalWave);
        break;
    case FishPart::Pectoral:
        fish.DrawPectoralFins(d.bend, d.pectoralWave);
        break;
    case FishPart::Pelvic:
        fish.DrawPelvicFins(d.bend, d.pelvicWave);
        break;
    case FishPart::Tail:
        fish.DrawTailFin(d.bend, d.tailWave);
        break;
    case FishPart::LeftEye:
        fish.DrawLeftEye(d.bend);
        break;
    case FishPart::RightEye:
        fish.DrawRightEye(d.bend);
        break;
    }
    return recorder.primitives;
}
