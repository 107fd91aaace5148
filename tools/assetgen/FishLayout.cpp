// Builds the sheet layout by drawing the model's quads into an attribute map
// and widening each part a few pixels into the unused space around it, so
// that filtering at a part's edge samples that part's own colours.
#include "FishLayout.h"

#include "fish/FishTables.h"

namespace art {
namespace {

struct Corner {
    float s, t; // texture coordinate as in the tables (t in 1..2)
    float f, c;
};

// Fills the pixels whose centres lie in the triangle with the corners'
// attributes, interpolated.
void Fill(std::vector<SheetCell>& cells, int size, SheetPart part, const Corner& p0, const Corner& p1,
          const Corner& p2) {
    const float x0 = p0.s * size, y0 = (p0.t - 1) * size;
    const float x1 = p1.s * size, y1 = (p1.t - 1) * size;
    const float x2 = p2.s * size, y2 = (p2.t - 1) * size;
    const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    // Quads whose two base corners are the same vertex, as in the pectoral and pelvic fins, give a
    // triangle of no area; skipping it avoids a division by zero below.
    if (std::fabs(area) < 1e-6f)
        return;
    const int i0 = std::max(0, static_cast<int>(std::floor(std::min({x0, x1, x2}))));
    const int i1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({x0, x1, x2}))));
    const int j0 = std::max(0, static_cast<int>(std::floor(std::min({y0, y1, y2}))));
    const int j1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({y0, y1, y2}))));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const float px = i + 0.5f, py = j + 0.5f;
            const float w1 = ((px - x0) * (y2 - y0) - (x2 - x0) * (py - y0)) / area;
            const float w2 = ((x1 - x0) * (py - y0) - (px - x0) * (y1 - y0)) / area;
            const float w0 = 1 - w1 - w2;
            // Centres a hair outside still count, so rounding leaves no gaps along shared edges. f
            // and c can therefore pass 0 or 1 slightly.
            const float e = -0.02f;
            if (w0 < e || w1 < e || w2 < e)
                continue;
            SheetCell& cell = cells[static_cast<std::size_t>(j) * size + i];
            // The part drawn first keeps a contested pixel, so the order of the constructor's
            // loops matters. Within one part, later quads overwrite earlier ones.
            if (cell.part != SheetPart::None && cell.part != part)
                continue;
            cell.part = part;
            cell.f = w0 * p0.f + w1 * p1.f + w2 * p2.f;
            cell.c = w0 * p0.c + w1 * p1.c + w2 * p2.c;
        }
}

// The quad is split along a to c, so the corners must be passed in order around it; crossed
// corners would fill the wrong area.
void Quad(std::vector<SheetCell>& cells, int size, SheetPart part, const Corner& a, const Corner& b,
          const Corner& c, const Corner& d) {
    Fill(cells, size, part, a, b, c);
    Fill(cells, size, part, a, c, d);
}

Corner Vertex(const FishVertex& v, float f, float c) {
    return {v.s, v.t, f, c};
}

} // namespace

SheetLayout::SheetLayout(int size) : size_(size), cells_(static_cast<std::size_t>(size) * size) {
    // Body and jaws: one side view; only the mask is needed from the mesh.
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < 22; ++j)
            Quad(cells_, size, SheetPart::Body, Vertex(kBodyTable[r][j], 0, 0),
                 Vertex(kBodyTable[r][j + 1], 0, 0), Vertex(kBodyTable[r + 1][j + 1], 0, 0),
                 Vertex(kBodyTable[r + 1][j], 0, 0));
    for (int r = 0; r < 5; ++r) {
        for (int j = 0; j < 5; ++j)
            Quad(cells_, size, SheetPart::Body, Vertex(kLowerJawTable[r][j], 0, 0),
                 Vertex(kLowerJawTable[r][j + 1], 0, 0), Vertex(kLowerJawTable[r + 1][j + 1], 0, 0),
                 Vertex(kLowerJawTable[r + 1][j], 0, 0));
        for (int j = 0; j < 3; ++j)
            Quad(cells_, size, SheetPart::Body, Vertex(kUpperJawTable[r][j], 0, 0),
                 Vertex(kUpperJawTable[r][j + 1], 0, 0), Vertex(kUpperJawTable[r + 1][j + 1], 0, 0),
                 Vertex(kUpperJawTable[r + 1][j], 0, 0));
    }
    // Row 0 of the body table gives the back and row 4 the belly, while u is taken from row 0 for
    // both. BodyCoordinates searches these columns and needs u to rise from snout to tail.
    for (int j = 0; j <= 22; ++j) {
        bodyU_.push_back(kBodyTable[0][j].s);
        bodyTop_.push_back(kBodyTable[0][j].t - 1);
        bodyBottom_.push_back(kBodyTable[4][j].t - 1);
    }
    mouthV = kLowerJawTable[0][0].t - 1;
    mouthEndU = kLowerJawTable[0][5].s;

    // Fins: base (f 0) to edge (f 1), columns front to back or top to bottom.
    for (int j = 0; j < 8; ++j)
        Quad(cells_, size, SheetPart::Dorsal, Vertex(kDorsalTable[0][j], 0, j / 8.0f),
             Vertex(kDorsalTable[0][j + 1], 0, (j + 1) / 8.0f),
             Vertex(kDorsalTable[1][j + 1], 1, (j + 1) / 8.0f), Vertex(kDorsalTable[1][j], 1, j / 8.0f));
    // Six base vertices serve twelve outer ones. k = 3 joins base 1 and 2 to outer 3 and 4; k = 2
    // uses base 1 twice, so that quad shrinks to a triangle.
    for (int k = 0; k < 11; ++k)
        Quad(cells_, size, SheetPart::Pectoral, Vertex(kPectoralBase[k / 2], 0, k / 11.0f),
             Vertex(kPectoralBase[(k + 1) / 2], 0, (k + 1) / 11.0f),
             Vertex(kPectoralOuter[k + 1], 1, (k + 1) / 11.0f), Vertex(kPectoralOuter[k], 1, k / 11.0f));
    for (int i = 0; i < 6; ++i)
        Quad(cells_, size, SheetPart::Pelvic, Vertex(kPelvicBase[i / 2], 0, i / 6.0f),
             Vertex(kPelvicBase[(i + 1) / 2], 0, (i + 1) / 6.0f),
             Vertex(kPelvicOuter[i + 1], 1, (i + 1) / 6.0f), Vertex(kPelvicOuter[i], 1, i / 6.0f));
    for (int i = 0; i < 88; ++i)
        Quad(cells_, size, SheetPart::Tail, Vertex(kTailRoot[i], 0, i / 88.0f),
             Vertex(kTailRoot[i + 1], 0, (i + 1) / 88.0f), Vertex(kTailOuter[i + 1], 1, (i + 1) / 88.0f),
             Vertex(kTailOuter[i], 1, i / 88.0f));

    // The eye: its outer ring gives centre and radii.
    float su = 0, sv = 0;
    for (int p = 0; p < 8; ++p) {
        su += kEyeTable[3][p].s;
        sv += kEyeTable[3][p].t - 1;
    }
    eyeU = su / 8;
    eyeV = sv / 8;
    for (int p = 0; p < 8; ++p) {
        eyeRadiusU = std::max(eyeRadiusU, std::fabs(kEyeTable[3][p].s - eyeU));
        eyeRadiusV = std::max(eyeRadiusV, std::fabs(kEyeTable[3][p].t - 1 - eyeV));
    }
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const float du = ((i + 0.5f) / size - eyeU) / eyeRadiusU,
                        dv = ((j + 0.5f) / size - eyeV) / eyeRadiusV;
            // There is no check for None: the eye takes its pixels from whatever was drawn there,
            // so this must come after the other parts and before the widening.
            if (std::hypot(du, dv) <= 1.02f)
                cells_[static_cast<std::size_t>(j) * size + i].part = SheetPart::Eye;
        }

    // Widen every part into the free pixels around it, a pixel per pass.
    for (int pass = 0; pass < 5; ++pass) {
        // Each pass reads cells_ and writes to a copy. Writing in place would let a part spread
        // along the loop's direction within a single pass, not one pixel.
        std::vector<SheetCell> next = cells_;
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                if (At(i, j).part != SheetPart::None)
                    continue;
                const int di[] = {1, -1, 0, 0}, dj[] = {0, 0, 1, -1};
                for (int n = 0; n < 4; ++n) {
                    const int ni = i + di[n], nj = j + dj[n];
                    if (ni >= 0 && nj >= 0 && ni < size && nj < size && At(ni, nj).part != SheetPart::None) {
                        // The whole cell is copied, so a widened fin pixel is painted with the f
                        // and c of its neighbour at the edge.
                        next[static_cast<std::size_t>(j) * size + i] = At(ni, nj);
                        break;
                    }
                }
            }
        cells_ = std::move(next);
    }

    // How fast c changes per pixel, for drawing rays one pixel wide.
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            SheetCell& cell = cells_[static_cast<std::size_t>(j) * size + i];
            float d = 0;
            // Only neighbours of the same part count, since c of another part has nothing to do
            // with this one. Running after the widening gives the added pixels a dc too.
            for (const auto& [ni, nj] :
                 {std::pair{i + 1, j}, std::pair{i - 1, j}, std::pair{i, j + 1}, std::pair{i, j - 1}})
                if (ni >= 0 && nj >= 0 && ni < size && nj < size && At(ni, nj).part == cell.part)
                    d = std::max(d, std::fabs(At(ni, nj).c - cell.c));
            // PaintFin divides by dc, so it must not be 0 where c is the same all around.
            cell.dc = std::max(d, 1e-4f);
        }
}

void SheetLayout::BodyCoordinates(float u, float v, float& a, float& k) const {
    const std::size_t n = bodyU_.size();
    float top, bottom;
    if (u <= bodyU_.front()) {
        top = bodyTop_.front();
        bottom = bodyBottom_.front();
    } else if (u >= bodyU_.back()) {
        top = bodyTop_.back();
        bottom = bodyBottom_.back();
    } else {
        // Finds the first column at or beyond u. Since u lies strictly between the first and last
        // column here, column j - 1 is always below u and the divisor is above 0.
        std::size_t j = 1;
        while (j < n - 1 && bodyU_[j] < u)
            ++j;
        const float t = (u - bodyU_[j - 1]) / (bodyU_[j] - bodyU_[j - 1]);
        top = Mix(bodyTop_[j - 1], bodyTop_[j], t);
        bottom = Mix(bodyBottom_[j - 1], bodyBottom_[j], t);
    }
    // Not limited: a is negative before the first column and above 1 past the last, and callers
    // have to allow for that.
    a = (u - bodyU_.front()) / (bodyU_.back() - bodyU_.front());
    // Distance from the middle of the outline in half heights. With top 0.8 and bottom 0.4, v =
    // 0.7 gives 0.1 / 0.2 = 0.5, and v = 0.9 gives 1.5, outside the body.
    k = (v - (top + bottom) / 2) / ((top - bottom) / 2);
}

} // namespace art
