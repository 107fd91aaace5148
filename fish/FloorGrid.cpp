// The start-up grid: a wavy sheet of scene points, one row per unit of tank
// width and one column per unit of depth. It is never drawn; the population
// takes the fish start positions and the bubble emitter's origin from it.
#include "fish/FloorGrid.h"

#include "platform/MessageBox.h"
#include "platform/UiText.h"

#include <cmath>

namespace {
constexpr int kGridSide = 1000; // storage holds up to 1000 x 1000 points
}

void CTerrain::BuildFloorGrid(int r, int c, int amplitude) {
    // The storage is a fixed 1000 x 1000 block; a request that does not fit
    // leaves the grid empty rather than writing past it.
    if (static_cast<long long>(r) * c > 1000000LL || r > kGridSide || c > kGridSide) {
        ShowMessageBox(UiText("MessageBox", "MAP SIZE ERROR"));
        rows = cols = 0;
        FloorGrid.clear();
        return;
    }
    if (r <= 0 || c <= 1) {
        rows = cols = 0;
        FloorGrid.clear();
        return;
    }
    rows = r;
    cols = c;
    FloorGrid.assign(static_cast<std::size_t>(rows) * kGridSide, FloorPoint{0, 0, 0});
    const double scale = 2.0 * amplitude / cols;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols - 1; ++j) {
            FloorPoint& p = FloorGrid[static_cast<std::size_t>(i) * kGridSide + j];
            p.x = static_cast<float>(i - rows / 2);
            p.y = static_cast<float>(std::cos(0.1 * (i + j)) * (cols - j) * scale);
            p.z = static_cast<float>(j - cols);
        }
    }
}
