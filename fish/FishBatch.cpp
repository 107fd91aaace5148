// The body model's vertices gathered into one client array per fish and
// drawn with one call per strip, instead of three immediate-mode calls per
// vertex (about 150 000 calls a frame for 50 fish). The renderer gets the
// same primitives with the same attributes in the same order; what that
// leaves of a difference is measured by the identity runs. Afterwards the
// current normal and texture coordinate are those of the last vertex, as
// immediate mode leaves them, because the surfaces drawn next without their
// own normal are lit by it.
//
// Most fish are outside the view at any moment (the tank is far wider than
// the view). A fish wholly beyond one side of the view volume gives no
// pixel: the renderer would transform, light and clip all its vertices only
// to throw every triangle away. Such a batch is not sent at all; the test
// uses a sphere around the fish and keeps a margin, so a fish at the edge
// is drawn.
#include "fish/FishBatch.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
constexpr int kVertexCapacity = 4096; // one fish emits about 1000
constexpr int kStripCapacity = 256;   // and about 60 strips
} // namespace

FishBatch::FishBatch() : vertices(kVertexCapacity), strips(kStripCapacity) {}

void FishBatch::Begin(unsigned int mode) {
    if (stripCount == kStripCapacity || vertexCount == kVertexCapacity)
        FishDone();
    strips[stripCount] = {mode, vertexCount, 0};
    stripOpen = true;
}

void FishBatch::End() {
    if (!stripOpen)
        return;
    stripOpen = false;
    if (strips[stripCount].count > 0)
        ++stripCount;
}

void FishBatch::Normal(float nx, float ny, float nz) {
    normal[0] = nx, normal[1] = ny, normal[2] = nz;
}

void FishBatch::TexCoord(float s, float t) {
    texCoord[0] = s, texCoord[1] = t;
}

void FishBatch::Vertex(const float p[3]) {
    if (!stripOpen)
        return;
    if (vertexCount == kVertexCapacity) {
        // A strip longer than the array: draw what is there and go on with
        // a strip of the same kind (never reached by the body model).
        const unsigned int mode = strips[stripCount].mode;
        End();
        FishDone();
        Begin(mode);
    }
    vertices[vertexCount++] = {texCoord[0], texCoord[1], normal[0], normal[1], normal[2], p[0], p[1], p[2]};
    ++strips[stripCount].count;
}

// True when the sphere around the fish's origin through its farthest
// gathered vertex lies clearly beyond one plane of the view volume: then
// every triangle would be clipped away whole. The fish's model turns about
// its origin, so the sphere holds every vertex however it is turned; no
// matrix is read back from GL.
bool FishBatch::OutsideView() const {
    if (!viewKnown)
        return false;
    float radius2 = 0;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex8& v = vertices[i];
        radius2 = std::max(radius2, v.x * v.x + v.y * v.y + v.z * v.z);
    }
    const double radius = std::sqrt(static_cast<double>(radius2));
    constexpr double kMargin = 0.01; // world units, far above any rounding of the renderer's transform
    for (const ViewPlane& p : viewPlanes) {
        const double value = p.a * origin[0] + p.b * origin[1] + p.c * origin[2] + p.d;
        if (value < -(radius + kMargin) * p.length)
            return true;
    }
    return false;
}

void FishBatch::SetView(const double* clipFromWorld) {
    viewKnown = clipFromWorld != nullptr;
    if (!viewKnown)
        return;
    const double* m = clipFromWorld;
    // Planes: w - x, w + x, w - y, w + y, w - z, w + z, each >= 0 inside.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const double sign = side == 0 ? -1 : 1;
            ViewPlane& p = viewPlanes[2 * axis + side];
            p.a = m[3] + sign * m[axis];
            p.b = m[7] + sign * m[4 + axis];
            p.c = m[11] + sign * m[8 + axis];
            p.d = m[15] + sign * m[12 + axis];
            p.length = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
        }
}

void FishBatch::SetOrigin(float x, float y, float z) {
    origin[0] = x, origin[1] = y, origin[2] = z;
}

// Every strip as its own draw, as immediate mode sends it. Strips joined
// into one indexed strip through repeated corners (quads of no area) drew
// other pixels at fin edges, up to 27 levels on a few pixels in 7 of 300
// frames at 1280x720; drawn one by one the frames measure as the plain
// path's but for a step of 1 on 2 pixels in 1 of 300 frames.
void FishBatch::FishDone() {
    if (stripCount == 0)
        return;
    if (!OutsideView()) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glInterleavedArrays(GL_T2F_N3F_V3F, 0, vertices.data());
        for (int i = 0; i < stripCount; ++i)
            glDrawArrays(strips[i].mode, strips[i].first, strips[i].count);
        glPopClientAttrib();
    }
    const Vertex8& last = vertices[vertexCount - 1];
    glNormal3f(last.nx, last.ny, last.nz);
    glTexCoord2f(last.s, last.t);
    vertexCount = stripCount = 0;
}
