// The start-up grid of scene points that places the fish and the bubble
// emitter. Built once and never drawn. Its holder also loads the textures
// "DiXing", "Water" and "GuangXian", which nothing draws.
#pragma once

#include "platform/GlNames.h"

#include <cstddef>
#include <vector>

struct FloorPoint {
    float x, y, z;
};

class CTerrain {
public:
    // Fills rows x (cols - 1) points; "MAP SIZE ERROR" when rows * cols > 1,000,000.
    void BuildFloorGrid(int rows, int cols, int amplitude);
    // Extracts and loads "DiXing", "Water" and "GuangXian" from the asset store.
    void LoadTextures();
    // Deletes those three textures; the GL context must be current.
    void ReleaseTextures();
    // Forgets the grid once everything it places stands (2 MiB for the
    // tank's 180 rows); PointOrOrigin gives the origin afterwards.
    void ReleaseFloorGrid() {
        std::vector<FloorPoint>().swap(FloorGrid); // its storage too, not only its points
        rows = cols = 0;
    }

    const FloorPoint& At(int i, int j) const { return FloorGrid[static_cast<std::size_t>(i) * 1000 + j]; }
    // The point [i][j], or the origin where the grid holds none (a grid that
    // could not be built holds no point at all).
    FloorPoint PointOrOrigin(int i, int j) const {
        return (i >= 0 && i < rows && j >= 0 && j < cols - 1) ? At(i, j) : FloorPoint{0, 0, 0};
    }

    int rows = 0, cols = 0;
    std::vector<FloorPoint> FloorGrid; // [i][j] at i * 1000 + j
    GlTexture groundTexture, waterTexture, lightTexture;
};
