// Placeholder: the start-up grid.
#include "fish/FloorGrid.h"

void CTerrain::BuildFloorGrid(int r, int c, int) {
    rows = r, cols = c;
    FloorGrid.assign(static_cast<size_t>(r) * 1000, FloorPoint{0, 0, 0});
}
