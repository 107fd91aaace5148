// The body model's vertices gathered into one client array per fish and
// drawn with one glDrawArrays per strip, instead of three immediate-mode
// calls per vertex (about 150 000 calls a frame for 50 fish). The renderer
// gets the same primitives with the same attributes in the same order, so
// the pixels are the same; afterwards the current normal and texture
// coordinate are those of the last vertex, as immediate mode leaves them,
// because the surfaces drawn next without their own normal are lit by it.
#include "fish/FishGl.h"

#include <GL/gl.h>
#include <cstddef>

namespace {
// Interleaved as GL_T2F_N3F_V3F expects.
struct BatchVertex {
    float s, t, nx, ny, nz, x, y, z;
};
struct BatchStrip {
    unsigned int mode;
    int first, count;
};

constexpr int kVertexCapacity = 4096; // one fish emits about 1000
constexpr int kStripCapacity = 256;   // and about 60 strips
BatchVertex vertices[kVertexCapacity];
BatchStrip strips[kStripCapacity];
int vertexCount = 0, stripCount = 0;
float normal[3] = {0, 0, 1};
float texCoord[2] = {0, 0};
bool stripOpen = false;

void BatchBegin(unsigned int mode) {
    if (stripCount == kStripCapacity || vertexCount == kVertexCapacity)
        FlushFishBatch();
    strips[stripCount] = {mode, vertexCount, 0};
    stripOpen = true;
}

void BatchEnd() {
    if (!stripOpen)
        return;
    stripOpen = false;
    if (strips[stripCount].count > 0)
        ++stripCount;
}

void BatchNormal(float nx, float ny, float nz) {
    normal[0] = nx, normal[1] = ny, normal[2] = nz;
}

void BatchTexCoord(float s, float t) {
    texCoord[0] = s, texCoord[1] = t;
}

void BatchVertex3(const float p[3]) {
    if (!stripOpen)
        return;
    if (vertexCount == kVertexCapacity) {
        // A strip longer than the array: draw what is there and go on with
        // a strip of the same kind (never reached by the body model).
        const unsigned int mode = strips[stripCount].mode;
        BatchEnd();
        FlushFishBatch();
        BatchBegin(mode);
    }
    vertices[vertexCount++] = {texCoord[0], texCoord[1], normal[0], normal[1], normal[2], p[0], p[1], p[2]};
    ++strips[stripCount].count;
}
} // namespace

const FishGl kBatchedFishCalls = {BatchBegin, BatchEnd, BatchNormal, BatchTexCoord, BatchVertex3};

void FlushFishBatch() {
    if (stripCount == 0)
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glInterleavedArrays(GL_T2F_N3F_V3F, 0, vertices);
    for (int i = 0; i < stripCount; ++i)
        glDrawArrays(strips[i].mode, strips[i].first, strips[i].count);
    glPopClientAttrib();
    const BatchVertex& last = vertices[vertexCount - 1];
    glNormal3f(last.nx, last.ny, last.nz);
    glTexCoord2f(last.s, last.t);
    vertexCount = stripCount = 0;
}
