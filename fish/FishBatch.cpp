// The body model's vertices gathered into one client array per fish and
// drawn with a few calls per fish, instead of three immediate-mode
// calls per vertex (about 150 000 calls a frame for 50 fish). The renderer
// gets the same primitives with the same attributes in the same order, so
// the pixels are the same; afterwards the current normal and texture
// coordinate are those of the last vertex, as immediate mode leaves them,
// because the surfaces drawn next without their own normal are lit by it.
//
// Most fish are outside the view at any moment (the tank is far wider than
// the view). A fish whose every vertex lies beyond one and the same side of
// the view volume gives no pixel: the renderer would transform, light and
// clip all its vertices only to throw every triangle away. Such a batch is
// not sent at all; the test keeps a margin, so a fish at the edge is drawn.
#include "fish/FishGl.h"

#include <GL/gl.h>
#include <cmath>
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
// True when every gathered vertex lies clearly beyond one and the same
// plane of the view volume under the current matrices: then every triangle
// would be clipped away whole.
bool BatchOutsideView() {
    float modelview[16], projection[16], m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += static_cast<double>(projection[k * 4 + r]) * modelview[c * 4 + k];
            m[c * 4 + r] = static_cast<float>(sum);
        }
    // Planes: x > w, x < -w, y > w, y < -w, z > w, z < -w (clip coordinates).
    bool outside[6] = {true, true, true, true, true, true};
    for (int i = 0; i < vertexCount; ++i) {
        const BatchVertex& v = vertices[i];
        double clip[4];
        for (int r = 0; r < 4; ++r)
            clip[r] = static_cast<double>(m[r]) * v.x + static_cast<double>(m[4 + r]) * v.y +
                      static_cast<double>(m[8 + r]) * v.z + m[12 + r];
        // A margin far above any rounding of the renderer's own transform.
        const double w = clip[3], margin = 1e-3 * (std::fabs(w) + 1);
        for (int axis = 0; axis < 3; ++axis) {
            outside[2 * axis] = outside[2 * axis] && clip[axis] > w + margin;
            outside[2 * axis + 1] = outside[2 * axis + 1] && clip[axis] < -w - margin;
        }
        if (!(outside[0] || outside[1] || outside[2] || outside[3] || outside[4] || outside[5]))
            return false;
    }
    return true;
}

// Consecutive quad strips go to the renderer as one indexed quad strip:
// between two strips the last vertex of the first and the first vertex of
// the second each stand twice, so every quad at a seam has two equal
// corners, no area and no pixel, while every quad of the strips themselves
// keeps its four vertices in their order. The renderer's vertex cache
// transforms a repeated index once. Other primitives are drawn one by one.
void DrawStrips() {
    static unsigned short indices[kVertexCapacity + 4 * kStripCapacity];
    static_assert(kVertexCapacity <= 65536, "indices are 16 bits");
    for (int i = 0; i < stripCount;) {
        if (strips[i].mode != GL_QUAD_STRIP) {
            glDrawArrays(strips[i].mode, strips[i].first, strips[i].count);
            ++i;
            continue;
        }
        int n = 0;
        for (; i < stripCount && strips[i].mode == GL_QUAD_STRIP; ++i) {
            const int count = strips[i].count & ~1; // an odd last vertex is no quad's
            if (count < 4)
                continue;
            const unsigned short first = static_cast<unsigned short>(strips[i].first);
            if (n > 0) {
                const unsigned short last = indices[n - 1];
                indices[n++] = last;
                indices[n++] = last;
                indices[n++] = first;
                indices[n++] = first;
            }
            for (int k = 0; k < count; ++k)
                indices[n++] = static_cast<unsigned short>(first + k);
        }
        if (n > 0)
            glDrawElements(GL_QUAD_STRIP, n, GL_UNSIGNED_SHORT, indices);
    }
}
} // namespace

const FishGl kBatchedFishCalls = {BatchBegin, BatchEnd, BatchNormal, BatchTexCoord, BatchVertex3};

void FlushFishBatch() {
    if (stripCount == 0)
        return;
    if (!BatchOutsideView()) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glInterleavedArrays(GL_T2F_N3F_V3F, 0, vertices);
        DrawStrips();
        glPopClientAttrib();
    }
    const BatchVertex& last = vertices[vertexCount - 1];
    glNormal3f(last.nx, last.ny, last.nz);
    glTexCoord2f(last.s, last.t);
    vertexCount = stripCount = 0;
}
