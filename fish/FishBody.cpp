// The fish body model: nine part emitters that deform the constant vertex
// tables (fish/FishTables.cpp) with the per-frame arrays of the swim
// animation, scale them by the fish's size, turn each body segment by its own
// heading about the model's vertical axis and send them to GL in immediate
// mode. Kinds differ only in the shape rules of the dorsal, pectoral, pelvic
// and tail fins, kept here as small per-kind rules.
//
// Cost: about 1,000 vertices per fish, each turned on the CPU by the segment
// matrix; nothing is allocated.
#include <GL/gl.h>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "fish/CFish.h"
#include "fish/FishGl.h"
#include "fish/FishTables.h"
#include "fish/SteeringAngles.h"

// These five methods forward straight to GL, so a vertex costs three calls. Normal and TexCoord
// only set current state that the next Vertex picks up; FishBatch keeps the same contract by
// copying its stored values in Vertex.
void ImmediateFishGl::Begin(unsigned int mode) {
    glBegin(mode);
}
void ImmediateFishGl::End() {
    glEnd();
}
void ImmediateFishGl::Normal(float nx, float ny, float nz) {
    glNormal3f(nx, ny, nz);
}
void ImmediateFishGl::TexCoord(float s, float t) {
    glTexCoord2f(s, t);
}
void ImmediateFishGl::Vertex(const float p[3]) {
    glVertex3fv(p);
}

void RotationMatrix(float out[16], float angle, float x, float y, float z) {
    // Indices 0, 5, 10 and 15 are the diagonal. Starting from the identity makes the early return
    // for a zero axis valid, and leaves the fourth row and column correct, since only the 3x3 part
    // is overwritten below.
    for (int i = 0; i < 16; ++i)
        out[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (length == 0.0)
        return;
    // Normalising here lets callers pass an axis of any length; the arithmetic stays in double
    // until the values are stored.
    const double ax = x / length, ay = y / length, az = z / length;
    const double c = std::cos(double(angle)), s = std::sin(double(angle)), k = 1.0 - c;
    // Column-major: out[column * 4 + row].
    out[0] = float(ax * ax * k + c);
    // Example for a quarter turn about z: c = 0 and s = 1 give out[1] = 1 and out[4] = -1, so (1,
    // 0, 0) becomes (0, 1, 0).
    out[1] = float(ay * ax * k + az * s);
    out[2] = float(az * ax * k - ay * s);
    out[4] = float(ax * ay * k - az * s);
    out[5] = float(ay * ay * k + c);
    out[6] = float(az * ay * k + ax * s);
    out[8] = float(ax * az * k + ay * s);
    out[9] = float(ay * az * k - ax * s);
    out[10] = float(az * az * k + c);
}

// Overwrites the one matrix that EmitVertex reads, so it must run before the vertices it is meant
// for and stays in force until the next call. The axis is z: x and y turn, z is unchanged.
void CFish::SetSegmentRotation(float degrees) {
    RotationMatrix(segmentMatrix, float(degrees * kDegToRad), 0, 0, 1);
}

void CFish::EmitVertex(FishGl& gl, float x, float y, float z, float nx, float ny, float nz, float s,
                       float t) {
    // Uses the 3x3 rotation and ignores the translation elements; the fish's place in the world
    // comes from the caller's matrix.
    const float* m = segmentMatrix;
    const float p[3] = {m[0] * x + m[4] * y + m[8] * z, m[1] * x + m[5] * y + m[9] * z,
                        m[2] * x + m[6] * y + m[10] * z};
    // Normal and texture coordinate must precede the vertex, which takes whatever values are
    // current when it is sent.
    gl.Normal(nx, ny, nz); // the table normal, not turned with the segment
    gl.TexCoord(s, t);
    gl.Vertex(p);
}

namespace {
// Emits table vertex v at the deformed position (x, y, z).
inline void Put(CFish& fish, FishGl& gl, const FishVertex& v, float x, float y, float z) {
    fish.EmitVertex(gl, x, y, z, v.nx, v.ny, v.nz, v.s, v.t);
}

// Kinds k and k + 7 share their pectoral and pelvic shapes.
int PairedShape(int kind) {
    // Kind 8 gives 7 % 7 + 1 = 1 and kind 14 gives 13 % 7 + 1 = 7. A kind outside 1..14 gives 0,
    // which selects the default shapes.
    return (kind >= 1 && kind <= 14) ? (kind - 1) % 7 + 1 : 0;
}

struct DorsalShape {
    float xs1, zs1, xs2, zs2; // scales of the base and tip rows
    float x1, z1, x2, z2;     // offsets of the base and tip rows
};

DorsalShape DorsalRule(int kind, int j, float s) {
    const float odd = float(j % 2);
    const float fj = float(j);
    switch (kind) {
    case 1:
        return {1, 1, 0.5f, 0.8f, 0, 0, 0.02f * s * odd, 0.02f * s * odd};
    case 2:
        return {1, 1, 0.5f, 0.8f, 0, 0.015f * s * fj, 0, 0.02f * s * fj};
    case 3:
        return {1.5f, 1, 1.2f, 1.0f, 0, 0, 0, 0.02f * s * odd};
    case 4:
        return {1, 1, 1.2f, 1.1f, 0, -0.015f * s, 0, -0.02f * s * odd};
    case 5:
        return {1, 1, 0.6f, 0.5f, 0, -0.015f * s, 0, -0.015f * s};
    case 6:
        return {1, 1, 1.6f, 0.6f, 0, 0, 0, 0};
    case 7:
        return {0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0};
    case 8:
        // Base and tip move in opposite x directions, further with each column, so the fin leans
        // more and more: at size 8, column 8 has its base at -0.96 and its tip at +0.96.
        return {0.4f, 1, 0.3f, 0.5f, -0.015f * s * fj, -0.015f * s * fj, 0.015f * s * fj, 0.015f * s * fj};
    case 9:
        return {1.2f, 1, 0.3f, 0.8f, -0.015f * s * fj, -0.015f * s * odd, 0.015f * s * fj, 0.015f * s * odd};
    case 10: {
        const float m3 = float(j % 3);
        return {0.5f, 1, 0.3f, 0.85f, -0.015f * s * m3, -0.015f * s, 0.015f * s * m3, 0.015f * s * odd};
    }
    case 11:
        return {1, 1, 1, 1, 0, 0.02f * s * fj, 0, 0};
    case 12:
        return {1.2f, 1, 1.3f, 1.5f, 0, 0, 0, 0.03f * s * odd};
    case 13:
        return {0.4f, 1, 0.4f, 0.8f, -0.1f * s, 0, -0.1f * s, 0};
    case 14:
        return {0.5f, 1, 0.5f, 0.8f, 0, 0, 0, 0};
    default:
        return {1, 1, 1, 1, 0, 0, 0, 0};
    }
}

int DorsalColumns(int kind) {
    // The count bounds the reads of both the dorsal table and dorsalWave, so it must not exceed
    // kDorsalColumns.
    return (kind == 5 || kind == 10 || kind == 11 || kind == 14) ? 7 : 9;
}

struct PectoralShape {
    float zs1, xs2, zs2, x2;
};

// k is the outer point, 0..11. Negative z scales turn the fin over in z; x2 already contains the
// size.
PectoralShape PectoralRule(int kind, int k, float s) {
    const float fk = float(k);
    switch (PairedShape(kind)) {
    case 1:
        return {1, 0.8f, 0.8f, 0.04f * s * float(k % 2)};
    case 2:
        return {1, 0.8f, 1.2f, s * (0.005f * fk - 0.01f * float(k % 3))};
    case 3:
        return {1, 1.0f, 0.8f, s * (0.01f * float(k % 3) - 0.005f * fk)};
    case 4:
        return {-1.0f, 1, -1.2f, 0};
    case 5:
        return {-0.6f, 1, -0.7f, 0.005f * s * (12 - fk)};
    case 6:
        // A tent over the twelve points: at size 8 the offset climbs from 0 to 0.4 at k = 5, peaks
        // at 0.48 at k = 6 and falls to 0.08 at k = 11.
        return {-0.6f, 1, -0.7f, k < 6 ? 0.01f * s * fk : 0.01f * s * (12 - fk)};
    case 7:
        return {-0.6f, 1, -0.7f, k < 6 ? -0.005f * s * fk : 0.005f * s * (12 - fk)};
    default:
        return {1, 1, 1, 0};
    }
}

struct PelvicShape {
    // The base row has both scales and offsets, the outer row offsets alone.
    float xs1, zs1;
    float x1, z1, x2, z2;
};

PelvicShape PelvicRule(int kind, int i, float s) {
    const float fi = float(i);
    switch (PairedShape(kind)) {
    case 1:
        return {0.8f, 1, 0, 0, 0, 0.01f * s};
    case 2:
        return {0.5f, 1.8f, 0, 0, 0.01f * s * fi, 0.01f * s};
    case 3:
        return {0.9f, 1.5f, 0, 0, 0.01f * s, 0.01f * s * fi};
    case 4:
        return {1.2f, 1, 0, 0.01f * s * fi, 0, 0};
    case 5:
        return {0.8f, 1, 0, 0, 0, 0.01f * s * (7 - fi)};
    case 6:
        return {1, 1, 0, i < 3 ? -0.02f * s * fi : 0.02f * s * (7 - fi), 0, 0};
    case 7:
        return {1, 1, 0, i < 3 ? -0.05f * s * fi : -0.05f * s * (7 - fi), 0, 0};
    default:
        return {1, 1, 0, 0, 0, 0};
    }
}

void PelvicColumns(int kind, int& first, int& last) {
    switch (PairedShape(kind)) {
    case 2:
        // The range is inclusive and narrows the fin by skipping points at both ends; the
        // remaining points keep their table indices, so shape rule and wave still match them.
        first = 1, last = 5;
        break;
    case 3:
        first = 2, last = 4;
        break;
    default:
        first = 0, last = 6;
        break;
    }
}

// One strip (or set of lines) of the tail fin: its columns, primitive and
// the scales of the outer row (xs, zs) and the root row (zr).
struct TailStrip {
    // last is inclusive: 0 to 85 with stride 5 gives 18 columns. Indices reach 88, so the tail
    // tables and the wave need at least 89 entries.
    int first, last, stride;
    unsigned int primitive;
    float xs, zs, zr;
};

// The jagged edge of kind 1's tail.
float JaggedEdge(int i) {
    // Returns steps, not units; the caller scales them. The ramps run 20 down to 1, then 1 up to
    // 9, then -9 up to -1, and so on.
    if (i < 20)
        return float(20 - i);
    if (i > 20 && i < 30)
        return float(i - 20);
    if (i > 30 && i < 40)
        return float(i - 40);
    if (i > 40 && i < 50)
        return float(50 - i);
    if (i > 50 && i < 60)
        return float(60 - i);
    if (i > 60 && i < 75)
        return float(75 - i);
    // Reached at the joints 20, 30, 40, 50 and 60 and from 75 on, where the edge is not shifted.
    return 0.0f;
}

// Offset along x of the tail's outer vertex i.
float TailEdgeOffset(int kind, int i, float s) {
    // The result already contains the size and is added after the strip's x scale, so that scale
    // does not change the edge pattern.
    const float fi = float(i);
    switch (kind) {
    case 1:
        return 0.002f * s * JaggedEdge(i);
    case 2:
        return i < 45 ? -0.0025f * s * fi : -0.003f * s * (89 - fi);
    case 3:
        return 0.005f * s * float(i % 5);
    case 7:
    case 8:
        // Symmetric about the middle: vertices 44 and 45 both get -0.008 * 8 * 44 = -2.816 at size
        // 8, and the offset shrinks towards either end.
        return i <= 44 ? -0.008f * s * fi : -0.008f * s * (89 - fi);
    case 9:
        if (i < 30)
            return -0.004f * s * fi;
        if (i < 60)
            return -0.008f * s * (60 - fi);
        return 0.01f * s * float(i % 3);
    case 10:
        return i < 50 ? -0.005f * s * fi : -0.005f * s * (89 - fi);
    case 11:
        return float(-0.035f * s * std::sin(i + 3.1415925));
    case 12:
        // The index is taken as radians, so this relies on kind 12's stride of 2 in TailStrips.
        // Even indices keep the tangent below about 9, or 0.72 units at size 8; index 11 would
        // give about -226 and throw its vertex some 18 units out.
        return float(-0.01f * s * std::tan(i + 3.1415925));
    default:
        return 0.0f;
    }
}

// Fills one or two entries and returns how many; the caller must not read strips[1] when the
// result is 1.
int TailStrips(int kind, TailStrip strips[2]) {
    switch (kind) {
    case 3:
        strips[0] = {0, 88, 1, GL_QUAD_STRIP, 1.2f, 1.5f, 1};
        return 1;
    case 5:
        // With GL_LINES, each outer and root pair becomes a separate ray instead of a joined
        // surface, here 18 of them.
        strips[0] = {0, 85, 5, GL_LINES, 0.4f, 0.3f, 0.4f};
        return 1;
    case 6:
        strips[0] = {0, 88, 1, GL_QUAD_STRIP, 0.4f, 0.2f, 1};
        return 1;
    case 8:
        // Kind 8 draws two layers: a flat one without the outermost columns, then a full one whose
        // negative z scales turn it over. Both use the same edge offsets.
        strips[0] = {10, 78, 1, GL_QUAD_STRIP, 1, 0.15f, 1};
        strips[1] = {0, 88, 1, GL_QUAD_STRIP, 1, -0.45f, -0.5f};
        return 2;
    case 9:
        strips[0] = {0, 88, 1, GL_QUAD_STRIP, 1, 1, 0.5f};
        return 1;
    case 10:
        strips[0] = {0, 88, 1, GL_QUAD_STRIP, 1, 0.5f, 1};
        return 1;
    case 11:
        strips[0] = {0, 85, 5, GL_QUAD_STRIP, 1, 1.5f, 1};
        return 1;
    case 12:
        strips[0] = {0, 86, 2, GL_QUAD_STRIP, 1.5f, -2.5f, -1};
        return 1;
    case 13:
        strips[0] = {0, 88, 1, GL_LINES, 0.5f, -0.6f, -1};
        return 1;
    case 14:
        strips[0] = {20, 65, 5, GL_LINES, 0.5f, -0.6f, -1};
        return 1;
    default:
        strips[0] = {0, 88, 1, GL_QUAD_STRIP, 1, 1, 1};
        return 1;
    }
}
// A jaw: its six rows give five strips, each on the -y side and then on the
// +y side, all turned by the snout segment's heading. Column j moves by
// shift[j] * size along z, upwards for direction 1 and downwards for -1.
template <int Columns>
void DrawJaw(CFish& fish, FishGl& gl, const FishVertex (&table)[6][Columns], const float shift[Columns],
             float direction, float heading) {
    const float s = float(fish.size);
    // One heading serves the whole jaw, so it turns rigidly with the snout instead of bending
    // along its columns.
    fish.SetSegmentRotation(heading);
    for (int r = 0; r < 5; ++r) {
        for (float side : {1.0f, -1.0f}) {
            gl.Begin(GL_QUAD_STRIP);
            for (int j = 0; j < Columns; ++j) {
                // Alternating the two rows gives the quad strip its order. Inner rows are sent
                // again by the next strip with the same arithmetic, so neighbouring strips meet
                // without a gap.
                for (int row = r; row <= r + 1; ++row) {
                    const FishVertex& v = table[row][j];
                    Put(fish, gl, v, s * v.x, side * s * v.y, s * v.z + direction * (s * shift[j]));
                }
            }
            gl.End();
        }
    }
}
} // namespace

void CFish::DrawBody(FishGl& gl, const float bodyWave[kBodyColumns], const float bend[kBodyColumns]) {
    const float s = float(size);
    // Each column's turn is the same for all eight strips: build the 26
    // matrices once and put column j's in place before its vertices.
    float turns[kBodyColumns][16];
    for (int j = 0; j < kBodyColumns; ++j) {
        // Equal neighbouring headings reuse the previous matrix and save the sine and cosine; a
        // straight fish computes one matrix instead of 26. The j > 0 test keeps bend[j - 1] inside
        // the array.
        if (j > 0 && bend[j] == bend[j - 1])
            std::memcpy(turns[j], turns[j - 1], sizeof turns[j]);
        else {
            SetSegmentRotation(bend[j]);
            std::memcpy(turns[j], segmentMatrix, sizeof turns[j]);
        }
    }
    for (float side : {1.0f, -1.0f}) {
        for (int r = 0; r < 4; ++r) {
            gl.Begin(GL_QUAD_STRIP);
            for (int j = 0; j < kBodyColumns; ++j) {
                // EmitVertex reads segmentMatrix, so the column's turn has to be copied back
                // before its two vertices. Afterwards the last column's turn remains there, which
                // is why the other parts set their own rotation first.
                std::memcpy(segmentMatrix, turns[j], sizeof segmentMatrix);
                for (int row = r; row <= r + 1; ++row) {
                    const FishVertex& v = kBodyTable[row][j];
                    // The wave is added after mirroring, so both flanks move the same way and the
                    // body sways instead of swelling. It is not multiplied by the size here,
                    // unlike the jaw shifts and the pectoral wave.
                    Put(*this, gl, v, s * v.x, side * s * v.y + bodyWave[j], s * v.z);
                }
            }
            gl.End();
        }
    }
}

void CFish::DrawLowerJaw(FishGl& gl, const float bend[kBodyColumns], const float lowerJawDrop[6]) {
    DrawJaw(*this, gl, kLowerJawTable, lowerJawDrop, -1.0f, bend[0]);
}

void CFish::DrawUpperJaw(FishGl& gl, const float bend[kBodyColumns], const float upperJawLift[4]) {
    DrawJaw(*this, gl, kUpperJawTable, upperJawLift, 1.0f, bend[0]);
}

void CFish::DrawDorsalFin(FishGl& gl, const float bend[kBodyColumns],
                          const float dorsalWave[kDorsalColumns]) {
    const float s = float(size);
    const int columns = DorsalColumns(kind);
    SetSegmentRotation(bend[21]); // the same for every column
    // Reads the kind field, which must hold the kind being drawn before this runs. As lines, kind
    // 14's base and tip pairs become seven separate rays.
    gl.Begin(kind == 14 ? GL_LINES : GL_QUAD_STRIP);
    for (int j = 0; j < columns; ++j) {
        const DorsalShape d = DorsalRule(kind, j, s);
        const FishVertex& base = kDorsalTable[0][j];
        const FishVertex& tip = kDorsalTable[1][j];
        // The base row takes no wave, so the fin stays in place at its root while the tips swing.
        Put(*this, gl, base, s * base.x * d.xs1 + d.x1, s * base.y - 0.025f * s, s * base.z * d.zs1 + d.z1);
        Put(*this, gl, tip, s * tip.x * d.xs2 + d.x2, s * tip.y + dorsalWave[j] - 0.05f * s,
            s * tip.z * d.zs2 + d.z2);
    }
    gl.End();
}

void CFish::DrawPectoralFins(FishGl& gl, const float bend[kBodyColumns],
                             const float pectoralWave[kPectoralPoints]) {
    const float s = float(size);
    SetSegmentRotation(bend[12]);
    for (float side : {1.0f, -1.0f}) {
        gl.Begin(GL_QUAD_STRIP);
        for (int k = 0; k < 12; ++k) {
            const PectoralShape p = PectoralRule(kind, k, s);
            // Two outer points share one base point: k = 4 and k = 5 both start from base 2, so
            // six base entries serve twelve columns.
            const FishVertex& base = kPectoralBase[k / 2];
            const FishVertex& outer = kPectoralOuter[k];
            const float wave = s * pectoralWave[k];
            Put(*this, gl, base, s * base.x, side * s * base.y, s * base.z * p.zs1);
            // The wave sits inside the mirrored y term, so the two fins beat as mirror images; in
            // x both move the same way.
            Put(*this, gl, outer, (s * outer.x + wave) * p.xs2 + p.x2, side * (s * outer.y + wave),
                s * outer.z * p.zs2);
        }
        gl.End();
    }
}

void CFish::DrawPelvicFins(FishGl& gl, const float bend[kBodyColumns],
                           const float pelvicWave[kPelvicPoints]) {
    const float s = float(size);
    // Tests the kind itself, not its paired shape: kind 12 shares kind 5's fin shape but turns
    // with column 16.
    SetSegmentRotation(kind == 5 ? bend[12] : bend[16]);
    int first = 0, last = 6;
    PelvicColumns(kind, first, last);
    for (float side : {1.0f, -1.0f}) {
        gl.Begin(GL_QUAD_STRIP);
        for (int i = first; i <= last; ++i) {
            const PelvicShape p = PelvicRule(kind, i, s);
            const FishVertex& base = kPelvicBase[i / 2];
            const FishVertex& outer = kPelvicOuter[i];
            // Here the base row carries the wave and the outer row does not, the reverse of the
            // pectoral fins.
            Put(*this, gl, base, s * base.x * p.xs1 + p.x1, side * (s * base.y + pelvicWave[i]),
                s * base.z * p.zs1 + p.z1);
            Put(*this, gl, outer, s * outer.x + p.x2, side * s * outer.y, s * outer.z + p.z2);
        }
        gl.End();
    }
}

void CFish::DrawTailFin(FishGl& gl, const float bend[kBodyColumns], const float tailWave[kTailPoints]) {
    const float s = float(size);
    // Column 25 is the last body column, so the tail turns with the end of the body.
    SetSegmentRotation(bend[25]);
    TailStrip strips[2];
    const int count = TailStrips(kind, strips);
    for (int n = 0; n < count; ++n) {
        const TailStrip& strip = strips[n];
        gl.Begin(strip.primitive);
        for (int i = strip.first; i <= strip.last; i += strip.stride) {
            const FishVertex& outer = kTailOuter[i];
            const FishVertex& root = kTailRoot[i];
            Put(*this, gl, outer, strip.xs * s * outer.x + TailEdgeOffset(kind, i, s),
                s * outer.y + tailWave[i], strip.zs * s * outer.z);
            // The root row gets neither wave nor edge offset, so the fin moves at its outer edge
            // alone.
            Put(*this, gl, root, s * root.x, s * root.y, strip.zr * s * root.z);
        }
        gl.End();
    }
}

namespace {
// One eye: three ring-to-ring strips, then the pupil square of ring 0.
void DrawEye(CFish& fish, FishGl& gl, float side) {
    const float s = float(fish.size);
    const float e = fish.swim.eyeOffset;
    // The eye offset is added before scaling and to both x and z, so the eye slides diagonally:
    // 0.008 at size 8 moves it 0.064 on each axis. Both eyes read the same offset and stay in
    // step.
    auto put = [&](const FishVertex& v) { Put(fish, gl, v, (v.x + e) * s, side * s * v.y, (v.z + e) * s); };
    for (int r = 0; r < 3; ++r) {
        gl.Begin(GL_QUAD_STRIP);
        for (int k = 0; k < 9; ++k) {
            put(kEyeTable[r][k]);
            put(kEyeTable[r + 1][k]);
        }
        gl.End();
    }
    gl.Begin(GL_QUADS);
    // Takes points 0, 2, 4 and 6, the four corners that one GL_QUADS primitive needs.
    for (int k = 0; k < 8; k += 2)
        put(kEyeTable[0][k]);
    gl.End();
}
} // namespace

void CFish::DrawLeftEye(FishGl& gl, const float bend[kBodyColumns]) {
    SetSegmentRotation(bend[3]);
    DrawEye(*this, gl, 1.0f);
}

void CFish::DrawRightEye(FishGl& gl, const float bend[kBodyColumns]) {
    SetSegmentRotation(bend[3]);
    DrawEye(*this, gl, -1.0f);
}
