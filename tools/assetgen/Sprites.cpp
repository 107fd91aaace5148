// The small pictures: the bubble sprite, the water-surface tile and the
// light rays. The sprite and the rays are drawn with additive blending, so
// black is invisible in them and brightness is what shows.
#include "Artwork.h"

namespace art {

// The bubble: a thin bright rim, an almost clear inside and a highlight.
// The particle quad maps the picture's u to the screen's up and v to the
// screen's right, so the painting is done in screen terms and transposed.
Canvas PaintBubble() {
    constexpr int kSize = 32;
    Canvas canvas(kSize, kSize);
    for (int j = 0; j < kSize; ++j)
        for (int i = 0; i < kSize; ++i) {
            const float sx = (j + 0.5f) / kSize - 0.5f; // screen right
            const float sy = (i + 0.5f) / kSize - 0.5f; // screen up
            const float r = std::hypot(sx, sy) / 0.42f; // 1 at the rim
            if (r > 1.15f)
                continue; // stays black: the outermost pixels never glow
            const float rim = std::exp(-((r - 0.93f) * (r - 0.93f)) / 0.006f);
            const float body = r < 1 ? 0.05f + 0.22f * std::pow(r, 4.0f) : 0.0f;
            const float glint =
                std::exp(-(std::pow(sx + 0.15f, 2.0f) + std::pow(sy - 0.16f, 2.0f)) / 0.0045f);
            const float glow = std::exp(-(std::pow(sx - 0.14f, 2.0f) + std::pow(sy + 0.17f, 2.0f)) / 0.002f);
            Rgb c = Hex(0x8CCFF0) * (0.85f * rim + body) + Rgb{1, 1, 1} * (0.95f * glint + 0.3f * glow);
            c = {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f)};
            canvas.At(i, j) = c;
        }
    return canvas;
}

// Light caught by the rippled surface, repeating seamlessly in both directions.
Canvas PaintWaterTile() {
    constexpr int kSize = 128, kCells = 4;
    Canvas canvas(kSize, kSize);
    for (int j = 0; j < kSize; ++j)
        for (int i = 0; i < kSize; ++i) {
            const float x = (i + 0.5f) * kCells / kSize, y = (j + 0.5f) * kCells / kSize;
            const float net = 0.7f * Caustic(x, y, 61, kCells) + 0.3f * Caustic(x * 2, y * 2, 62, kCells * 2);
            const float tone = 0.5f + 0.5f * Fbm(x, y, 63, 3, 0.5f, kCells);
            canvas.At(i, j) = Mix(Hex(0x0E4A72), Hex(0x2A86B0), tone) + Hex(0xA8E8F4) * (0.8f * net);
        }
    return canvas;
}

// Soft rays falling from the top edge and fading downwards.
Canvas PaintLightRays() {
    constexpr int kSize = 256;
    Canvas canvas(kSize, kSize);
    for (int j = 0; j < kSize; ++j)
        for (int i = 0; i < kSize; ++i) {
            const float x = (i + 0.5f) / kSize - 0.5f, y = (j + 0.5f) / kSize; // y = 1 at the top
            const float angle = std::atan2(x, 1.6f - y);
            const float beam =
                SmoothStep(-0.2f, 0.8f, 0.7f * Noise1(angle * 9, 71) + 0.3f * Noise1(angle * 23, 72));
            const float fall = std::pow(y, 1.6f) * SmoothStep(0.5f, 0.3f, std::fabs(x));
            canvas.At(i, j) = Hex(0xD8F4F0) * (beam * fall);
        }
    return canvas;
}

} // namespace art
