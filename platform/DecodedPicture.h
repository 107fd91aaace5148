// A picture decoded into memory, as the user's picture decoder hands it to
// the texture code: 3 (RGB) or 4 (RGBA) bytes per pixel, rows packed
// without padding, top row first.
#pragma once

#include <cstdint>
#include <vector>

struct DecodedPicture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> pixels;
};
