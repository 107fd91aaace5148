// The painting kit of the artwork generator: colours, a floating-point
// canvas with its BMP writer, deterministic noise, and anti-aliased shapes.
// Everything is a pure function of its inputs, so every build paints the
// same pictures bit for bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

constexpr float kPi = 3.14159265358979f;

struct Rgb {
    float r = 0, g = 0, b = 0;
};
inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator-(Rgb a, Rgb b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
inline Rgb operator*(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

// 0xRRGGBB as a colour with components 0..1.
constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f};
}

inline float Clamp01(float x) {
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Rgb Mix(Rgb a, Rgb b, float t) {
    return a + (b - a) * t;
}
inline float SmoothStep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float Luma(Rgb c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}
// Moves a colour towards grey (k < 1) or away from it (k > 1).
inline Rgb Saturate(Rgb c, float k) {
    const float l = Luma(c);
    return Mix(Rgb{l, l, l}, c, k);
}
// Screen blend: brightens without passing white.
inline Rgb Screen(Rgb a, Rgb b) {
    return {1 - (1 - a.r) * (1 - b.r), 1 - (1 - a.g) * (1 - b.g), 1 - (1 - a.b) * (1 - b.b)};
}
// Smooth minimum of two distances (joins shapes with a fillet of size k).
inline float SmoothMin(float a, float b, float k) {
    const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
    return Mix(b, a, h) - k * h * (1 - h);
}

// A picture being painted: y = 0 is the bottom row, as BMP files and GL
// textures store it.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill = {})
        : width_(width), height_(height), pixels_(width * height, fill) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgb& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void Blend(int x, int y, Rgb c, float alpha) {
        Rgb& p = At(x, y);
        p = Mix(p, c, alpha);
    }
    // Bilinear sample at pixel coordinates, clamped at the edges.
    Rgb Sample(float x, float y) const;

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

// Writes a 24-bit bottom-up BMP. Components are dithered by a fixed pattern
// before rounding, so smooth gradients do not band. With avoidBlack, a pixel
// that would come out (0, 0, 0) gets blue 1: the background's loader makes
// pure black see-through. False when the file cannot be written.
bool WriteBmp24(const std::string& path, const Canvas& canvas, bool avoidBlack);

// ---- deterministic noise ----------------------------------------------------

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed);
// 0 <= Random01 < 1, a fixed value for (x, y, seed).
inline float Random01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return (Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}
// Gradient noise, about -1..1, smooth, one feature per unit. With period > 0
// the pattern repeats every period units in both directions.
float Noise(float x, float y, std::uint32_t seed, int period = 0);
// Sum of octaves of Noise, each at twice the frequency and gain times the
// amplitude of the one before; about -1..1.
float Fbm(float x, float y, std::uint32_t seed, int octaves, float gain = 0.5f, int period = 0);
// One-dimensional gradient noise, about -1..1.
float Noise1(float x, std::uint32_t seed);
// Distances to the nearest and second-nearest feature point of a cellular
// pattern (one point per unit cell); periodic when period > 0.
void Cells(float x, float y, std::uint32_t seed, float& f1, float& f2, int period = 0);
// Caustic light network: bright thin lines between cells, 0..1.
float Caustic(float x, float y, std::uint32_t seed, int period = 0);

// A small deterministic random sequence for placing things.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    float Uniform(float lo = 0, float hi = 1) {
        return lo + (hi - lo) * ((Next() >> 40) * (1.0f / 16777216.0f));
    }

private:
    std::uint64_t state_;
};

// ---- shapes -----------------------------------------------------------------

// Maps a canvas to world units: pixel (i, j) covers the square whose lower
// left corner is (x0 + i * unit, y0 + j * unit).
struct Frame {
    float x0 = 0, y0 = 0, unit = 1;
    float X(int i) const { return x0 + (i + 0.5f) * unit; }
    float Y(int j) const { return y0 + (j + 0.5f) * unit; }
};

struct Box {
    float x0, y0, x1, y1;
};

// Coverage of a pixel by a shape at signed distance d (negative inside).
inline float Coverage(float d, float unit) {
    return Clamp01(0.5f - d / unit);
}

// Calls paint(x, y, colour&) for every pixel centre inside box; paint
// returns the coverage (0..1) with which colour is blended into the canvas.
template <class F> void PaintBox(Canvas& canvas, const Frame& frame, Box box, F&& paint) {
    const int i0 = std::max(0, static_cast<int>(std::floor((box.x0 - frame.x0) / frame.unit)));
    const int i1 =
        std::min(canvas.width() - 1, static_cast<int>(std::ceil((box.x1 - frame.x0) / frame.unit)));
    const int j0 = std::max(0, static_cast<int>(std::floor((box.y0 - frame.y0) / frame.unit)));
    const int j1 =
        std::min(canvas.height() - 1, static_cast<int>(std::ceil((box.y1 - frame.y0) / frame.unit)));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            Rgb colour = canvas.At(i, j);
            const float alpha = paint(frame.X(i), frame.Y(j), colour);
            if (alpha > 0)
                canvas.Blend(i, j, colour, alpha);
        }
}

// A tapering stroke along a polyline: plant blades, coral branches.
struct StrokePoint {
    float x, y, halfWidth;
};
struct StrokeHit {
    float distance; // to the centre line
    float t;        // 0 at the first point, 1 at the last
    float across;   // -1..1 across the stroke (sign: side of the line)
    float halfWidth;
};
class Stroke {
public:
    void Add(float x, float y, float halfWidth) {
        if (!points_.empty())
            length_ += std::hypot(x - points_.back().x, y - points_.back().y);
        points_.push_back({x, y, halfWidth});
        along_.push_back(length_);
    }
    Box Bounds() const;
    // Signed distance to the stroke's edge (negative inside) and where on it.
    float Distance(float x, float y, StrokeHit& hit) const;
    bool Empty() const { return points_.size() < 2; }

private:
    std::vector<StrokePoint> points_;
    std::vector<float> along_; // length of the line up to each point
    float length_ = 0;
};

} // namespace art
