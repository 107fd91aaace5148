// The body model's vertices gathered into one client array per fish and
// drawn with one call per strip (fish/FishBatch.cpp says why and what it
// costs). Its arrays are made once with the batch and live as long as it
// does; nothing is allocated per frame.
#pragma once

#include "fish/FishGl.h"

#include <vector>

class FishBatch final : public FishGl {
public:
    FishBatch();

    void Begin(unsigned int mode) override;
    void End() override;
    void Normal(float nx, float ny, float nz) override;
    void TexCoord(float s, float t) override;
    void Vertex(const float p[3]) override;
    // Draws and forgets what was gathered; nothing when empty.
    void FishDone() override;

    // The view volume the fish are tested against, as the clip-from-world
    // matrix (column-major) of this frame; null: every fish is drawn.
    void SetView(const double* clipFromWorld);
    // The world position of the fish whose vertices are gathered next (its
    // model only turns about that point).
    void SetOrigin(float x, float y, float z);

    // Interleaved as GL_T2F_N3F_V3F expects.
    struct Vertex8 {
        float s, t, nx, ny, nz, x, y, z;
    };
    struct Strip {
        unsigned int mode;
        int first, count;
    };
    // inside where a x + b y + c z + d >= 0; length = |(a, b, c)|
    struct ViewPlane {
        double a, b, c, d, length;
    };

private:
    bool OutsideView() const;

    std::vector<Vertex8> vertices; // kVertexCapacity, made once
    std::vector<Strip> strips;     // kStripCapacity, made once
    int vertexCount = 0, stripCount = 0;
    float normal[3] = {0, 0, 1};
    float texCoord[2] = {0, 0};
    bool stripOpen = false;
    ViewPlane viewPlanes[6] = {};
    bool viewKnown = false;
    float origin[3] = {0, 0, 0}; // where the current fish's model stands in the world
};
