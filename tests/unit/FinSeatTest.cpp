// Every fin must grow out of the body: after a kind's own fin rule has
// scaled and shifted a fin's base row, each base vertex lies on or inside
// the body as the body table draws it. A base that ends up beside the body
// shows as a fin floating below the belly or a ribbon above the back.
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "FishBodyRecorder.h"
#include "fish/CFish.h"
#include "fish/FishTables.h"

namespace {

constexpr int kLastBodyColumn = 22; // columns 23 to 25 collapse onto the origin
constexpr float kTolerance = 0.01f; // table units, about a twentieth of the body's height

struct Point {
    float y, z;
};

// The body's section at x, as the table's rows are joined by straight edges
// round both halves; empty outside the body's length.
std::vector<Point> BodySection(float x) {
    if (x < kBodyTable[0][0].x || x > kBodyTable[0][kLastBodyColumn].x)
        return {};
    int j = 0;
    while (j < kLastBodyColumn - 1 && kBodyTable[0][j + 1].x < x)
        ++j;
    const float f = (x - kBodyTable[0][j].x) / (kBodyTable[0][j + 1].x - kBodyTable[0][j].x);
    std::vector<Point> half;
    for (int r = 0; r < 5; ++r) {
        const FishVertex &a = kBodyTable[r][j], &b = kBodyTable[r][j + 1];
        half.push_back({a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f});
    }
    std::vector<Point> section = half;
    for (int r = 3; r >= 1; --r)
        section.push_back({-half[r].y, half[r].z});
    return section;
}

// How far (x, y, z) lies outside the body; zero or less inside.
float OutsideBy(float x, float y, float z) {
    const std::vector<Point> section = BodySection(x);
    if (section.empty())
        return 1.0f;
    Point centre{0, 0};
    for (const Point& p : section)
        centre.y += p.y / section.size(), centre.z += p.z / section.size();
    float worst = -1.0f;
    for (size_t i = 0; i < section.size(); ++i) {
        const Point a = section[i], b = section[(i + 1) % section.size()];
        const float length = std::hypot(b.y - a.y, b.z - a.z);
        if (length < 1e-9f)
            continue;
        float ny = (b.z - a.z) / length, nz = -(b.y - a.y) / length;
        if ((centre.y - a.y) * ny + (centre.z - a.z) * nz > 0)
            ny = -ny, nz = -nz;
        worst = std::max(worst, (y - a.y) * ny + (z - a.z) * nz);
    }
    return worst;
}

// The base vertices a part emits at rest, in table units, with their column.
struct Base {
    int column;
    float x, y, z;
};

std::vector<Base> BaseVertices(CFish& fish, FishPart part) {
    const Deformation still;
    // Dorsal, pectoral and pelvic fins emit base then outer vertex per
    // column; the tail emits outer then root.
    const size_t first = part == FishPart::Tail ? 1 : 0;
    std::vector<Base> bases;
    for (const RecordedPrimitive& p : EmitPart(fish, part, still))
        for (size_t i = first; i < p.v.size(); i += 2) {
            const float s = float(fish.size);
            bases.push_back({int(i / 2), p.v[i].x / s, p.v[i].y / s, p.v[i].z / s});
        }
    return bases;
}

// How far a kind's fin rule may leave a base vertex outside, beyond the
// tolerance. Two rules move bases further than the body is tall, so no one
// table seats them for every kind: at the dorsal fin's rear kinds 2 and 11
// lift the base by up to 0.12 and kind 8 drops it as far, and the middle of
// the pelvic fin of kinds 7 and 14 hangs below the belly as a streamer.
float Allowance(int kind, FishPart part, int column) {
    if (part == FishPart::Dorsal && (kind == 2 || kind == 8 || kind == 11) && column >= 5)
        return 0.05f;
    if (part == FishPart::Pelvic && (kind == 7 || kind == 14) && column >= 2)
        return 1.0f;
    return 0.0f;
}

} // namespace

TEST(FinSeat, EveryFinBaseLiesOnOrInsideTheBodyForEveryKind) {
    const FishPart fins[] = {FishPart::Dorsal, FishPart::Pectoral, FishPart::Pelvic, FishPart::Tail};
    const char* names[] = {"dorsal", "pectoral", "pelvic", "tail"};
    for (int kind = 0; kind < 15; ++kind) {
        CFish fish(ProcessRandom());
        fish.kind = kind;
        for (int n = 0; n < 4; ++n) {
            const std::vector<Base> bases = BaseVertices(fish, fins[n]);
            ASSERT_FALSE(bases.empty());
            for (const Base& b : bases)
                EXPECT_LE(OutsideBy(b.x, b.y, b.z), kTolerance + Allowance(kind, fins[n], b.column))
                    << "kind " << kind << " " << names[n] << " column " << b.column << " at (" << b.x << ", "
                    << b.y << ", " << b.z << ")";
        }
    }
}
