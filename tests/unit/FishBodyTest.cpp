// The fish body model: the rotation it builds, the mesh its emitters send
// (captured under EmitVertex) and the vertex tables it is built from.
#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "FishBodyRecorder.h"
#include "fish/CFish.h"
#include "fish/FishTables.h"
#include "platform/headless/OffscreenContext.h"

namespace {
// Checks the fish mesh vertex by vertex against the tables it is built from. Part emitters run
// into a recorder instead of GL, first with all deformations zero, so that every vertex can be
// compared with its table entry times the fish's size. Later tests repeat this with segment
// headings or one wave set and compare the result with the rest mesh, turned or shifted by the
// expected amount. Two tests need a current GL context: one compares the rotation matrix with
// glRotatef, the other reads drawn lines back through GL feedback. The last test checks the tables
// themselves, on whose layout the other expectations rest.
constexpr float kScale = 8.0f;
// In model units, after scaling by the size. The fish is about 8 units long, so this leaves room
// for float rounding but not for a wrong row, column or segment.
constexpr float kEps = 1e-4f;

// Table vertex v as the emitters place it at rest, on side +1 (-y) or -1 (+y).
void ExpectAtRest(const RecordedVertex& got, const FishVertex& v, float side, const char* where) {
    // Without the trace a failure would name a line in this helper but not the part being
    // compared, as all parts share it.
    SCOPED_TRACE(where);
    EXPECT_NEAR(got.x, kScale * v.x, kEps);
    // The tables hold the -y half, so side +1 keeps y as stored and side -1 reflects it. A table y
    // of -0.05 is expected at -0.4 on one side and at +0.4 on the other.
    EXPECT_NEAR(got.y, side * kScale * v.y, kEps);
    EXPECT_NEAR(got.z, kScale * v.z, kEps);
    // Normals and texture coordinates are the table's on both sides.
    EXPECT_EQ(got.nx, v.nx);
    // Exact comparison: normals and texture coordinates must pass through without arithmetic. The
    // normal's y keeps its sign on the reflected side too, so an emitter that flipped it there
    // would fail.
    EXPECT_EQ(got.ny, v.ny);
    EXPECT_EQ(got.nz, v.nz);
    EXPECT_EQ(got.s, v.s);
    EXPECT_EQ(got.t, v.t);
}

// p turned by degrees about the model's vertical axis.
void Turn(float degrees, float x, float y, float& ox, float& oy) {
    // Degrees to radians, worked in double and rounded once at the end, so the expected value adds
    // almost no error of its own. A positive angle takes +x towards +y: 90 degrees turns (1, 0)
    // into (0, 1).
    const double a = degrees * 0.017453292519943295;
    ox = float(std::cos(a) * x - std::sin(a) * y);
    oy = float(std::sin(a) * x + std::cos(a) * y);
}

// Builds a new fish for each call, so no state set for one kind or part can leak into the next.
// The kind is set after construction and before emitting, because the fin emitters choose scale,
// columns and primitive by it.
std::vector<RecordedPrimitive> EmitKind(int kind, FishPart part, const Deformation& d) {
    CFish fish(ProcessRandom());
    fish.kind = kind;
    return EmitPart(fish, part, d);
}
} // namespace

// Runs each case through glRotatef and RotationMatrix and compares all 16 elements by index, so
// the column-major layout is tested along with the values. Several axes are not unit length, such
// as (1, 2, 3); glRotatef normalises its axis, so RotationMatrix has to do the same to match.
TEST(FishBody, RotationMatrixIsTheMatrixGlRotateBuilds) {
    OffscreenContext context(4, 4);
    ASSERT_TRUE(context.ok());
    struct Case {
        float degrees, x, y, z;
    } cases[] = {{30, 0, 0, 1},      {-123.5f, 0, 0, 1}, {75, 1, 2, 3},
                 {200, 0, -1, 0.5f}, {359, 1, 0, 0},     {0.25f, -2, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // glRotatef multiplies onto the current matrix, so the identity must be loaded for every
        // case; otherwise the turns would accumulate and the read-back would no longer be one
        // rotation.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(c.degrees, c.x, c.y, c.z);
        float gl[16], ours[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, gl);
        // RotationMatrix takes radians where glRotatef and SetSegmentRotation take degrees.
        RotationMatrix(ours, float(c.degrees * 0.017453292519943295), c.x, c.y, c.z);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(ours[i], gl[i], 2e-6f) << "element " << i;
        // The condition does not look at the sign of z. Both cases that reach it have z = +1; a
        // case with a negative z would turn the other way in GL and could not match a segment
        // heading.
        if (c.x == 0 && c.y == 0) { // a segment heading is a turn about z
            CFish fish(ProcessRandom());
            fish.SetSegmentRotation(c.degrees);
            for (int i = 0; i < 16; ++i)
                EXPECT_NEAR(fish.segmentMatrix[i], gl[i], 2e-6f) << "element " << i;
        }
    }
    float m[16];
    // A zero axis has no direction, and normalising it would divide by zero. The expected identity
    // has ones at indices 0, 5, 10 and 15, the multiples of 5.
    RotationMatrix(m, 1.0f, 0, 0, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << "a zero axis gives the identity";
}

// With every deformation zero each part is its table scaled by the size, the
// +y half an exact mirror of the -y half with the same normals.
TEST(FishBody, AtRestTheMeshIsTheScaledTablesWithMirroredHalves) {
    const Deformation rest;
    CFish fish(ProcessRandom()); // kind 0

    // Eight strips: four row pairs for the -y half, then the same four for the +y half. Strip 5
    // therefore joins rows 1 and 2 on the +y side.
    auto body = EmitPart(fish, FishPart::Body, rest);
    ASSERT_EQ(body.size(), 8u);
    for (int strip = 0; strip < 8; ++strip) {
        const int r = strip % 4;
        const float side = strip < 4 ? 1.0f : -1.0f;
        ASSERT_EQ(body[strip].mode, unsigned(GL_QUAD_STRIP));
        // 26 columns with two vertices each. The three collapsed columns at the end of the table
        // are emitted as well and count here.
        ASSERT_EQ(body[strip].v.size(), 52u);
        for (int j = 0; j < 26; ++j) {
            // A strip interleaves its two rows: even vertices come from row r, odd ones from row r
            // + 1, both in the same column. Neighbouring strips share a row, which leaves no gap
            // between them.
            ExpectAtRest(body[strip].v[2 * j], kBodyTable[r][j], side, "body");
            ExpectAtRest(body[strip].v[2 * j + 1], kBodyTable[r + 1][j], side, "body");
        }
    }

    // Jaws: the two sides alternate strip by strip.
    auto lower = EmitPart(fish, FishPart::LowerJaw, rest);
    auto upper = EmitPart(fish, FishPart::UpperJaw, rest);
    ASSERT_EQ(lower.size(), 10u);
    ASSERT_EQ(upper.size(), 10u);
    for (int strip = 0; strip < 10; ++strip) {
        // Five row pairs times two sides, with the side changing fastest: strip 7 joins rows 3 and
        // 4 on the +y side. The body instead finishes one half before it starts the other.
        const int r = strip / 2;
        const float side = strip % 2 == 0 ? 1.0f : -1.0f;
        ASSERT_EQ(lower[strip].v.size(), 12u);
        ASSERT_EQ(upper[strip].v.size(), 8u);
        for (int j = 0; j < 6; ++j) {
            ExpectAtRest(lower[strip].v[2 * j], kLowerJawTable[r][j], side, "lower jaw");
            ExpectAtRest(lower[strip].v[2 * j + 1], kLowerJawTable[r + 1][j], side, "lower jaw");
        }
        for (int j = 0; j < 4; ++j) {
            ExpectAtRest(upper[strip].v[2 * j], kUpperJawTable[r][j], side, "upper jaw");
            ExpectAtRest(upper[strip].v[2 * j + 1], kUpperJawTable[r + 1][j], side, "upper jaw");
        }
    }

    auto pectoral = EmitPart(fish, FishPart::Pectoral, rest);
    auto pelvic = EmitPart(fish, FishPart::Pelvic, rest);
    ASSERT_EQ(pectoral.size(), 2u);
    ASSERT_EQ(pelvic.size(), 2u);
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        ASSERT_EQ(pectoral[side].v.size(), 24u);
        ASSERT_EQ(pelvic[side].v.size(), 14u);
        for (int k = 0; k < 12; ++k) {
            // Two outer vertices share one base vertex, so the 12 outer ones use base entries 0 to
            // 5, each twice in a row.
            ExpectAtRest(pectoral[side].v[2 * k], kPectoralBase[k / 2], sign, "pectoral base");
            ExpectAtRest(pectoral[side].v[2 * k + 1], kPectoralOuter[k], sign, "pectoral outer");
        }
        for (int i = 0; i < 7; ++i) {
            // Seven outer vertices over four base ones: i / 2 gives 0, 0, 1, 1, 2, 2, 3, so the
            // last base vertex is used once.
            ExpectAtRest(pelvic[side].v[2 * i], kPelvicBase[i / 2], sign, "pelvic base");
            ExpectAtRest(pelvic[side].v[2 * i + 1], kPelvicOuter[i], sign, "pelvic outer");
        }
    }

    auto tail = EmitPart(fish, FishPart::Tail, rest);
    ASSERT_EQ(tail.size(), 1u);
    ASSERT_EQ(tail[0].v.size(), 178u);
    for (int i = 0; i < 89; ++i) {
        // The tail sends its outer vertex before the root one, the reverse of the other fins. It
        // is a single sheet with no reflected copy, hence the fixed side of 1.
        ExpectAtRest(tail[0].v[2 * i], kTailOuter[i], 1, "tail outer");
        ExpectAtRest(tail[0].v[2 * i + 1], kTailRoot[i], 1, "tail root");
    }

    for (FishPart part : {FishPart::LeftEye, FishPart::RightEye}) {
        const float side = part == FishPart::LeftEye ? 1.0f : -1.0f;
        auto eye = EmitPart(fish, part, rest);
        // Three strips between the four rings, then one quad for the pupil.
        ASSERT_EQ(eye.size(), 4u);
        for (int r = 0; r < 3; ++r) {
            ASSERT_EQ(eye[r].v.size(), 18u);
            for (int k = 0; k < 9; ++k) {
                ExpectAtRest(eye[r].v[2 * k], kEyeTable[r][k], side, "eye ring");
                ExpectAtRest(eye[r].v[2 * k + 1], kEyeTable[r + 1][k], side, "eye ring");
            }
        }
        ASSERT_EQ(eye[3].mode, unsigned(GL_QUADS));
        ASSERT_EQ(eye[3].v.size(), 4u);
        // Ring 0 stores each corner of a square twice, so its even entries 0, 2, 4 and 6 are the
        // four distinct corners.
        for (int k = 0; k < 4; ++k)
            ExpectAtRest(eye[3].v[k], kEyeTable[0][2 * k], side, "pupil");
    }

    // The dorsal fin is not mirrored; at rest it stands on the midline.
    auto dorsal = EmitPart(fish, FishPart::Dorsal, rest);
    ASSERT_EQ(dorsal.size(), 1u);
    ASSERT_EQ(dorsal[0].v.size(), 18u);
    for (int j = 0; j < 9; ++j) {
        for (int row = 0; row < 2; ++row) {
            const RecordedVertex& got = dorsal[0].v[2 * j + row];
            EXPECT_NEAR(got.x, kScale * kDorsalTable[row][j].x, kEps);
            // The expected y is zero rather than a table value, so ExpectAtRest does not fit here
            // and the positions are compared directly.
            EXPECT_NEAR(got.y, 0.0f, kEps);
            EXPECT_NEAR(got.z, kScale * kDorsalTable[row][j].z, kEps);
        }
    }
}

// bend all equal to h turns the whole fish, every kind, rigidly about z;
// normals and texture coordinates stay as they are.
TEST(FishBody, EqualSegmentHeadingsTurnTheFishRigidly) {
    Deformation turned;
    for (float& b : turned.bend)
        b = 37.0f;
    // Kinds chosen across the different fin shapes: kind 5 has a tail of lines, kind 8 a tail of
    // two strips, kind 12 a shorter tail strip and kind 14 a dorsal fin of lines.
    for (int kind : {0, 5, 8, 12, 14}) {
        for (FishPart part : kAllFishParts) {
            const auto rest = EmitKind(kind, part, Deformation{});
            const auto moved = EmitKind(kind, part, turned);
            ASSERT_EQ(rest.size(), moved.size());
            for (size_t p = 0; p < rest.size(); ++p) {
                ASSERT_EQ(rest[p].v.size(), moved[p].v.size());
                for (size_t i = 0; i < rest[p].v.size(); ++i) {
                    const RecordedVertex &a = rest[p].v[i], &b = moved[p].v[i];
                    float x, y;
                    Turn(37.0f, a.x, a.y, x, y);
                    ASSERT_NEAR(b.x, x, kEps) << "kind " << kind << " part " << int(part);
                    ASSERT_NEAR(b.y, y, kEps);
                    // Exact, unlike x and y: a turn about z must not touch the height, not even by
                    // rounding.
                    ASSERT_EQ(b.z, a.z);
                    // The normal stays as in the table although the vertex has turned. Rotating
                    // normals along with the segments would break this.
                    ASSERT_EQ(b.nx, a.nx);
                    ASSERT_EQ(b.s, a.s);
                }
            }
        }
    }
    // At heading 0 the snout points to model -x.
    const auto lower = EmitKind(0, FishPart::LowerJaw, Deformation{});
    float minX = 0;
    for (const auto& p : EmitKind(0, FishPart::Body, Deformation{}))
        for (const auto& v : p.v)
            minX = std::fmin(minX, v.x);
    // The body's smallest x is the reference: the first vertex of the lower jaw's first strip has
    // to lie further along -x than the whole body.
    EXPECT_LT(lower[0].v[0].x, minX) << "the jaw tip is the front of the fish";
    EXPECT_NEAR(lower[0].v[0].x, -0.49f * kScale, 0.02f * kScale);
}

// Each part turns with the heading of the body segment it belongs to.
TEST(FishBody, EachPartTurnsWithItsOwnSegment) {
    Deformation d;
    // Headings run from 5 degrees at segment 0 to 80 at segment 25 in steps of 3. Even an
    // off-by-one segment moves a vertex one unit from the axis by about 0.05, far above the
    // tolerance.
    for (int i = 0; i < 26; ++i)
        d.bend[i] = 5.0f + 3.0f * float(i); // every segment a different heading
    struct Case {
        FishPart part;
        // The pelvic fin appears three times because its segment depends on the kind: 12 for kind
        // 5, but 16 for kinds 0 and 12.
        int kind, segment;
    } cases[] = {{FishPart::LowerJaw, 0, 0},  {FishPart::UpperJaw, 0, 0}, {FishPart::Dorsal, 0, 21},
                 {FishPart::Pectoral, 0, 12}, {FishPart::Pelvic, 0, 16},  {FishPart::Pelvic, 5, 12},
                 {FishPart::Pelvic, 12, 16},  {FishPart::Tail, 0, 25},    {FishPart::LeftEye, 0, 3},
                 {FishPart::RightEye, 0, 3}};
    for (const Case& c : cases) {
        const auto rest = EmitKind(c.kind, c.part, Deformation{});
        const auto bent = EmitKind(c.kind, c.part, d);
        for (size_t p = 0; p < rest.size(); ++p)
            for (size_t i = 0; i < rest[p].v.size(); ++i) {
                float x, y;
                Turn(d.bend[c.segment], rest[p].v[i].x, rest[p].v[i].y, x, y);
                ASSERT_NEAR(bent[p].v[i].x, x, kEps) << "part " << int(c.part) << " kind " << c.kind;
                ASSERT_NEAR(bent[p].v[i].y, y, kEps) << "part " << int(c.part) << " kind " << c.kind;
            }
    }
    // The body turns column by column.
    const auto rest = EmitKind(0, FishPart::Body, Deformation{});
    const auto bent = EmitKind(0, FishPart::Body, d);
    for (size_t p = 0; p < rest.size(); ++p)
        for (int i = 0; i < 52; ++i) {
            float x, y;
            // Vertices 2j and 2j + 1 belong to column j and share its heading, so rows stay joined
            // when the body bends. Vertex 31 is in column 15 and turns by 5 + 3 * 15 = 50 degrees.
            Turn(d.bend[i / 2], rest[p].v[i].x, rest[p].v[i].y, x, y);
            ASSERT_NEAR(bent[p].v[i].x, x, kEps);
            ASSERT_NEAR(bent[p].v[i].y, y, kEps);
        }
}

// Each wave moves its own row and nothing else.
TEST(FishBody, DeformationsMoveTheirOwnRows) {
    const Deformation rest;
    struct Case {
        const char* name;
        FishPart part;
        // Plain function pointers, so the lambdas below must not capture anything; kScale is
        // usable in them as a namespace constant. The fish is passed too because the eye offset
        // lives in its swim state, not in the Deformation arrays.
        void (*set)(Deformation&, CFish&);
        // Expected displacement of vertex i of strip p.
        void (*expect)(int p, int i, float& dx, float& dy, float& dz);
    } cases[] = {
        {"body wave", FishPart::Body,
         [](Deformation& d, CFish&) {
             // The body wave is added in model units without the size factor: 0.3 in gives 0.3
             // out. The same sign on both halves bends the body sideways; opposite signs would
             // make it swell.
             for (float& w : d.bodyWave)
                 w = 0.3f;
         },
         [](int, int, float&, float& dy, float&) { dy = 0.3f; }}, // same way on both halves
        {"dorsal wave", FishPart::Dorsal,
         [](Deformation& d, CFish&) {
             for (float& w : d.dorsalWave)
                 w = 0.3f;
         },
         [](int, int i, float&, float& dy, float&) { dy = i % 2 ? 0.3f : 0.0f; }}, // tip row only
        {"tail wave", FishPart::Tail,
         [](Deformation& d, CFish&) {
             for (float& w : d.tailWave)
                 w = 0.3f;
         },
         [](int, int i, float&, float& dy, float&) { dy = i % 2 ? 0.0f : 0.3f; }}, // outer row only
        {"pectoral wave", FishPart::Pectoral,
         [](Deformation& d, CFish&) {
             // This wave is multiplied by the size: 0.05 * 8 = 0.4, in x as well as in y.
             for (float& w : d.pectoralWave)
                 w = 0.05f;
         },
         [](int p, int i, float& dx, float& dy, float&) {
             // Strip 0 is the -y fin, so its +0.4 in y points towards the midline, as does the
             // -0.4 of strip 1.
             if (i % 2) // outer row: back and, mirrored, in
                 dx = 0.4f, dy = p == 0 ? 0.4f : -0.4f;
         }},
        {"pelvic wave", FishPart::Pelvic,
         [](Deformation& d, CFish&) {
             for (float& w : d.pelvicWave)
                 w = 0.3f;
         },
         [](int p, int i, float&, float& dy, float&) {
             // Unlike the dorsal fin and the tail, the wave moves the base row and leaves the
             // outer row in place.
             if (i % 2 == 0) // base row, mirrored
                 dy = p == 0 ? 0.3f : -0.3f;
         }},
        {"lower jaw", FishPart::LowerJaw,
         [](Deformation& d, CFish&) {
             // A different drop per column, from 0.06 at the tip to 0.01, so mixed-up columns
             // show. The first vertex pair goes down by 8 * 0.06 = 0.48.
             for (int j = 0; j < 6; ++j)
                 d.lowerJawDrop[j] = 0.01f * float(6 - j);
         },
         [](int, int i, float&, float&, float& dz) { dz = -kScale * 0.01f * float(6 - i / 2); }},
        {"upper jaw", FishPart::UpperJaw,
         [](Deformation& d, CFish&) {
             for (int j = 0; j < 4; ++j)
                 d.upperJawLift[j] = 0.01f * float(4 - j);
         },
         [](int, int i, float&, float&, float& dz) { dz = kScale * 0.01f * float(4 - i / 2); }},
        {"eye offset", FishPart::RightEye, [](Deformation&, CFish& f) { f.swim.eyeOffset = 0.008f; },
         [](int, int, float& dx, float&, float& dz) { dx = dz = kScale * 0.008f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFish plain(ProcessRandom()), deformed(ProcessRandom());
        Deformation d;
        c.set(d, deformed);
        const auto a = EmitPart(plain, c.part, rest);
        const auto b = EmitPart(deformed, c.part, d);
        ASSERT_EQ(a.size(), b.size());
        for (size_t p = 0; p < a.size(); ++p)
            for (size_t i = 0; i < a[p].v.size(); ++i) {
                // Start at zero and expect writes just the components that should move, so a shift
                // in any other direction or row also fails.
                float dx = 0, dy = 0, dz = 0;
                c.expect(int(p), int(i), dx, dy, dz);
                ASSERT_NEAR(b[p].v[i].x - a[p].v[i].x, dx, kEps) << "strip " << p << " vertex " << i;
                ASSERT_NEAR(b[p].v[i].y - a[p].v[i].y, dy, kEps) << "strip " << p << " vertex " << i;
                ASSERT_NEAR(b[p].v[i].z - a[p].v[i].z, dz, kEps) << "strip " << p << " vertex " << i;
            }
    }
}

// Primitives and column sets of the kind-dependent fins.
TEST(FishBody, KindsDrawTheirFinsWithTheirPrimitivesAndColumns) {
    struct Strip {
        unsigned int mode;
        size_t vertices;
    };
    // Converted to unsigned here so that the braced initialisers below need no cast for the mode.
    const unsigned S = GL_QUAD_STRIP, L = GL_LINES;
    struct Case {
        int kind;
        Strip dorsal;
        size_t pelvic; // vertices per pelvic strip, the same on both sides
        // Expected strips in drawing order. Counts are two per column: 178 is all 89 tail columns,
        // and 36 for kind 5 is every fifth column, 0 to 85, which makes 18 lines.
        std::vector<Strip> tail;
    } cases[] = {
        {0, {S, 18}, 14, {{S, 178}}}, {1, {S, 18}, 14, {{S, 178}}},  {2, {S, 18}, 10, {{S, 178}}},
        {3, {S, 18}, 6, {{S, 178}}},  {4, {S, 18}, 14, {{S, 178}}},  {5, {S, 14}, 14, {{L, 36}}},
        {6, {S, 18}, 14, {{S, 178}}}, {7, {S, 18}, 14, {{S, 178}}},  {8, {S, 18}, 14, {{S, 138}, {S, 178}}},
        {9, {S, 18}, 10, {{S, 178}}}, {10, {S, 14}, 6, {{S, 178}}},  {11, {S, 14}, 14, {{S, 36}}},
        {12, {S, 18}, 14, {{S, 88}}}, {13, {S, 18}, 14, {{L, 178}}}, {14, {L, 14}, 14, {{L, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto dorsal = EmitKind(c.kind, FishPart::Dorsal, Deformation{});
        ASSERT_EQ(dorsal.size(), 1u);
        EXPECT_EQ(dorsal[0].mode, c.dorsal.mode);
        EXPECT_EQ(dorsal[0].v.size(), c.dorsal.vertices);

        const auto pelvic = EmitKind(c.kind, FishPart::Pelvic, Deformation{});
        ASSERT_EQ(pelvic.size(), 2u);
        EXPECT_EQ(pelvic[0].v.size(), c.pelvic);
        EXPECT_EQ(pelvic[1].v.size(), c.pelvic);

        const auto tail = EmitKind(c.kind, FishPart::Tail, Deformation{});
        ASSERT_EQ(tail.size(), c.tail.size());
        for (size_t n = 0; n < tail.size(); ++n) {
            EXPECT_EQ(tail[n].mode, c.tail[n].mode);
            EXPECT_EQ(tail[n].v.size(), c.tail[n].vertices);
        }
    }
    // Kind 5's tail lines run from outer vertex 0, 5, 10 ... to its root.
    const auto tail5 = EmitKind(5, FishPart::Tail, Deformation{});
    // Vertices 2 and 3 form the second line, outer vertex 5 to root vertex 5. This kind's tail is
    // also shrunk to 0.4 of its table size.
    EXPECT_NEAR(tail5[0].v[2].x, 0.4f * kScale * kTailOuter[5].x, kEps);
    EXPECT_NEAR(tail5[0].v[3].z, 0.4f * kScale * kTailRoot[5].z, kEps);
}

// A negative z scale turns the pectoral fins of the later kinds downwards.
TEST(FishBody, PectoralFinsPointUpOrDownByKind) {
    for (int kind = 0; kind < 15; ++kind) {
        const auto fin = EmitKind(kind, FishPart::Pectoral, Deformation{});
        float rise = 0; // outer row above its base, summed
        // Summed over the 12 pairs, so the overall direction decides and not a single vertex.
        // Strip 0 is enough, because the other fin differs in the sign of y and not in z.
        for (int k = 0; k < 12; ++k)
            rise += fin[0].v[2 * k + 1].z - fin[0].v[2 * k].z;
        const bool down = (kind >= 4 && kind <= 7) || kind >= 11;
        EXPECT_EQ(rise < 0, down) << "kind " << kind;
    }
}

// The emitted vertices reach GL unchanged and in order through the
// immediate calls.
TEST(FishBody, TheImmediateCallsDrawThroughGl) {
    OffscreenContext context(64, 64);
    ASSERT_TRUE(context.ok());
    CFish fish(ProcessRandom());
    fish.kind = 14; // its dorsal fin is plain lines, which feedback reports as sent
    Deformation d;
    // Segment 21 carries the dorsal fin. Turning it moves the fin off the midline, so that y takes
    // part in the comparison with real values.
    d.bend[21] = 20;
    const auto recorded = EmitPart(fish, FishPart::Dorsal, d);

    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Sixteen units across 64 pixels gives 4 pixels per unit. Feedback returns clipped primitives,
    // so the fin must fit inside this box or its end points would change.
    glOrtho(-8, 8, -8, 8, -8, 8);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    std::vector<float> buffer(4096);
    // The buffer has to be set before feedback mode is entered; GL rejects the mode change
    // otherwise.
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    ImmediateFishGl immediate;
    fish.DrawDorsalFin(immediate, d.bend, d.dorsalWave);
    // Leaving feedback mode returns the number of floats written, or a negative number if the
    // buffer was too small, which the check below catches as well as an empty result.
    const int used = glRenderMode(GL_RENDER);
    ASSERT_GT(used, 0);

    std::vector<RecordedVertex> fromGl;
    for (int i = 0; i < used;) {
        // GL marks a line with the reset token when the stipple pattern restarts and with the
        // plain token otherwise; both carry the same data.
        ASSERT_TRUE(buffer[i] == float(GL_LINE_RESET_TOKEN) || buffer[i] == float(GL_LINE_TOKEN))
            << "one line per column";
        for (int k = 0; k < 2; ++k) {
            // Undoes the projection and viewport: x = 2 lands on pixel (2 + 8) * 4 = 40, and 40 /
            // 4 - 8 = 2. Depth runs backwards, with z = 4 at 0.25 and 8 - 16 * 0.25 = 4.
            const float* w = &buffer[i + 1 + 3 * k]; // window coordinates back to model units
            fromGl.push_back({w[0] / 4 - 8, w[1] / 4 - 8, 8 - 16 * w[2], 0, 0, 0, 0, 0});
        }
        // One token plus two vertices of three floats.
        i += 7;
    }
    ASSERT_EQ(fromGl.size(), recorded[0].v.size());
    for (size_t i = 0; i < fromGl.size(); ++i) {
        // Looser than kEps, since the values went through window coordinates, and the depth's
        // rounding error is multiplied by 16 on the way back.
        EXPECT_NEAR(fromGl[i].x, recorded[0].v[i].x, 1e-3f);
        EXPECT_NEAR(fromGl[i].y, recorded[0].v[i].y, 1e-3f);
        EXPECT_NEAR(fromGl[i].z, recorded[0].v[i].z, 1e-3f);
    }
}

// The generated tables keep the layout and conventions the emitters rely on.
TEST(FishBody, TablesFollowTheModelConventions) {
    struct Region {
        float s0, s1, t0, t1;
    };
    // Shared rules for the half tables: unit normals, texture coordinates inside the part's
    // region, and y not above zero apart from rounding. The reflection by side relies on the last
    // one; a vertex beyond the midline would make the halves overlap.
    auto check = [](const FishVertex* v, int count, Region r, const char* name) {
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << name << " vertex " << i);
            EXPECT_NEAR(std::sqrt(v[i].nx * v[i].nx + v[i].ny * v[i].ny + v[i].nz * v[i].nz), 1.0f, 1e-4f);
            EXPECT_GE(v[i].s, r.s0);
            EXPECT_LE(v[i].s, r.s1);
            EXPECT_GE(v[i].t, r.t0);
            EXPECT_LE(v[i].t, r.t1);
            EXPECT_LE(v[i].y, 1e-6f) << "symmetric parts hold their -y half";
        }
    };
    for (int r = 0; r < 5; ++r) {
        // Stops before column 23, since the zero normals of the last three columns would fail the
        // unit length test. Those columns are checked for exact zeros instead.
        check(kBodyTable[r], 23, {0.02f, 0.72f, 1.68f, 1.99f}, "body");
        for (int j = 23; j < 26; ++j) {
            const FishVertex& v = kBodyTable[r][j];
            EXPECT_TRUE(v.x == 0 && v.y == 0 && v.z == 0 && v.nx == 0 && v.ny == 0 && v.nz == 0 && v.s == 0 &&
                        v.t == 0)
                << "body column " << j << " is all zeros";
        }
    }
    for (int r = 0; r < 6; ++r) {
        check(kLowerJawTable[r], 6, {0.006f, 0.08f, 1.80f, 1.92f}, "lower jaw");
        check(kUpperJawTable[r], 4, {0.03f, 0.08f, 1.90f, 1.95f}, "upper jaw");
    }
    for (int r = 0; r < 2; ++r) {
        // Checked by hand rather than through check, because the dorsal fin is not one half of a
        // symmetric pair and the rule on y does not apply to it.
        const FishVertex* row = kDorsalTable[r];
        for (int j = 0; j < 9; ++j) {
            EXPECT_NEAR(std::sqrt(row[j].nx * row[j].nx + row[j].ny * row[j].ny + row[j].nz * row[j].nz), 1,
                        1e-4f);
            EXPECT_TRUE(row[j].s >= 0.006f && row[j].s <= 0.48f && row[j].t >= 1.01f && row[j].t <= 1.28f);
        }
    }
    check(kPectoralBase, 6, {0.19f, 0.48f, 1.29f, 1.56f}, "pectoral base");
    check(kPectoralOuter, 12, {0.19f, 0.48f, 1.29f, 1.56f}, "pectoral outer");
    check(kPelvicBase, 4, {0.73f, 0.99f, 1.69f, 1.89f}, "pelvic base");
    check(kPelvicOuter, 7, {0.73f, 0.99f, 1.69f, 1.89f}, "pelvic outer");
    check(kTailOuter, 89, {0.04f, 0.99f, 1.00f, 1.94f}, "tail outer");
    check(kTailRoot, 89, {0.04f, 0.99f, 1.00f, 1.94f}, "tail root");
    for (int r = 0; r < 4; ++r)
        check(kEyeTable[r], 9, {0.006f, 0.18f, 1.29f, 1.47f}, "eye");

    // Orientation: snout near -0.49, tail fin base near +0.03, its edge near +0.5, z up.
    EXPECT_NEAR(kLowerJawTable[0][0].x, -0.49f, 0.01f);
    EXPECT_NEAR(kTailRoot[0].x, 0.03f, 0.02f);
    float tailEnd = 0;
    for (const FishVertex& v : kTailOuter)
        tailEnd = std::fmax(tailEnd, v.x);
    EXPECT_NEAR(tailEnd, 0.5f, 0.02f);
    // Column 10 stands in for the whole row; it compares the first row with the last, which lies
    // at the belly.
    EXPECT_GT(kBodyTable[0][10].z, kBodyTable[4][10].z) << "row 0 is the dorsal line";
    EXPECT_GT(kTailOuter[0].z, kTailOuter[88].z) << "the tail's outer row starts at the top";

    // Eye rings: ring 0 a square with each corner twice, the others closed octagons.
    for (int k = 0; k < 8; k += 2) {
        // Doubling the corners gives the square as many entries as the octagon around it, so one
        // strip can join the two rings.
        EXPECT_EQ(kEyeTable[0][k].x, kEyeTable[0][k + 1].x);
        EXPECT_EQ(kEyeTable[0][k].z, kEyeTable[0][k + 1].z);
    }
    for (int r = 0; r < 4; ++r) {
        // The ninth entry repeats the first; without it the strip would leave one of the eight
        // sides open.
        EXPECT_EQ(kEyeTable[r][8].x, kEyeTable[r][0].x);
        EXPECT_EQ(kEyeTable[r][8].z, kEyeTable[r][0].z);
    }
}
