// The pictures and the sound the artwork generator makes. Each family lives
// in its own file: Background.cpp (with Seabed.cpp), FishSheet.cpp (with
// FishKinds.cpp), Sprites.cpp and AmbientSound.cpp.
#pragma once

#include "Paint.h"

#include <string>

namespace art {

// The underwater scene behind the fish, 1888 x 840 (the proportions of the
// 180 x 80 quad it is drawn on).
Canvas PaintBackground();

// The texture sheet of fish kind 0..14, 256 x 256, laid out in the regions
// that the fish model's texture coordinates use.
Canvas PaintFishSheet(int kind);

// The bubble sprite, 32 x 32, on black (drawn with additive blending).
Canvas PaintBubble();
// A seamless water-surface caustic tile, 128 x 128.
Canvas PaintWaterTile();
// Soft light rays on black, 256 x 256.
Canvas PaintLightRays();

// The ambient loop as a 16-bit stereo RIFF WAVE file; false on write failure.
bool WriteAmbientLoop(const std::string& path);

} // namespace art
