// Where the fish model's parts land on a kind's texture sheet, taken from
// the model's own vertex tables (fish/FishTables.cpp), so that the painting
// follows the mesh exactly: each fin is painted in its own coordinates (from
// base to edge, and across its columns), the body in side-view coordinates
// from its outline.
#pragma once

#include "Paint.h"

#include <vector>

namespace art {

enum class SheetPart { None, Body, Dorsal, Pectoral, Pelvic, Tail, Eye };

// One pixel of the sheet. For fins: f runs from the base (0) to the edge
// (1), c across the columns (0 to 1), and dc is how far c moves per pixel.
struct SheetCell {
    SheetPart part = SheetPart::None;
    float f = 0, c = 0, dc = 0;
};

class SheetLayout {
public:
    explicit SheetLayout(int size);
    int size() const { return size_; }
    const SheetCell& At(int i, int j) const { return cells_[static_cast<std::size_t>(j) * size_ + i]; }

    // Side-view body coordinates of a sheet point: a from the snout (0) to
    // the tail stalk (1), k from the belly (-1) to the back (+1); outside
    // the outline k goes beyond that range.
    void BodyCoordinates(float u, float v, float& a, float& k) const;
    // The mouth line of the jaws (sheet v) and where the jaws end (sheet u).
    float mouthV = 0, mouthEndU = 0;
    // The eye: centre and outer radii on the sheet.
    float eyeU = 0, eyeV = 0, eyeRadiusU = 0, eyeRadiusV = 0;

private:
    int size_;
    std::vector<SheetCell> cells_;
    std::vector<float> bodyU_, bodyTop_, bodyBottom_; // the outline by column
};

} // namespace art
