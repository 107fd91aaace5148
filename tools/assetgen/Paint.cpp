// The painting kit: canvas sampling, the BMP writer, noise and strokes.
#include "Paint.h"

#include <cstdio>

namespace art {

// Pixel centres sit at half coordinates, so half a pixel comes off first: x = 2.5 becomes 2.0 and
// returns column 2 unmixed.
Rgb Canvas::Sample(float x, float y) const {
    x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    // The left column stops at width - 2 so that a right neighbour exists. On a canvas 4 wide, x =
    // 3 gives i = 2 and fx = 1, which is the last column in full. A canvas one pixel wide reads
    // column 0 twice.
    const int i = std::min(static_cast<int>(x), width_ - 2 < 0 ? 0 : width_ - 2);
    const int j = std::min(static_cast<int>(y), height_ - 2 < 0 ? 0 : height_ - 2);
    const int i1 = std::min(i + 1, width_ - 1), j1 = std::min(j + 1, height_ - 1);
    const float fx = x - i, fy = y - j;
    return Mix(Mix(At(i, j), At(i1, j), fx), Mix(At(i, j1), At(i1, j1), fx), fy);
}

bool WriteBmp24(const std::string& path, const Canvas& canvas, bool avoidBlack) {
    const int w = canvas.width(), h = canvas.height();
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = stride * h;
    // Zero filling covers the row padding and the header fields that are not set below.
    std::vector<std::uint8_t> file(54 + dataSize, 0);
    // Writes byte by byte, low byte first, so the file does not depend on the byte order of the
    // machine.
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        file[at] = v & 255;
        file[at + 1] = (v >> 8) & 255;
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    // A positive height means that rows run from the bottom up, the same order as Canvas, so they
    // are copied without flipping.
    put32(22, h);
    put16(26, 1);
    put16(28, 24);
    put32(34, dataSize);
    put32(38, 2835); // 72 dots per inch
    put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = &file[54 + static_cast<std::size_t>(y) * stride];
        for (int x = 0; x < w; ++x) {
            const Rgb c = canvas.At(x, y);
            // Triangular dither of one step, fixed per pixel and component.
            // Black and white stay exact: black adds nothing where sprites are
            // blended additively.
            auto quantise = [&](float v, std::uint32_t salt) {
                if (v <= 0 || v >= 1)
                    return static_cast<std::uint8_t>(v <= 0 ? 0 : 255);
                // The sum of two uniform values less one lies in -1..1 and is most often near 0.
                // Each component uses its own pair of salts, so the three are dithered
                // independently.
                const float d = Random01(x, y, salt) + Random01(x, y, salt + 1) - 1.0f;
                return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f + d * 0.75f), 0L, 255L));
            };
            std::uint8_t b = quantise(c.b, 11), g = quantise(c.g, 13), r = quantise(c.r, 17);
            // Tested on the finished bytes, because a very dark but non-zero colour can still
            // round to 0 in all three components.
            if (avoidBlack && r == 0 && g == 0 && b == 0)
                b = 1;
            // BMP stores a pixel as blue, green, red.
            row[3 * x] = b;
            row[3 * x + 1] = g;
            row[3 * x + 2] = r;
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Closing flushes buffered data and can fail too. It stands first in the expression so that
    // the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

// Unsigned products wrap around by definition, which keeps the result the same everywhere. The
// shifts and multiplications then spread each input bit into the high bits that Random01 and
// Gradient use. Changing any constant changes all the noise and dither built on it.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                      static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

namespace {
// Slope and curvature are zero at 0 and 1, so neighbouring noise cells join without visible
// creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// The % operator keeps the sign of v, so -1 with period 8 gives -1, which is moved up to 7.
int Wrap(int v, int period) {
    if (period <= 0)
        return v;
    v %= period;
    return v < 0 ? v + period : v;
}

// 256 unit gradients around the circle; a lattice point picks one by hash.
struct GradientTable {
    float x[256], y[256];
    GradientTable() {
        for (int i = 0; i < 256; ++i) {
            x[i] = std::cos(i * 2 * kPi / 256);
            y[i] = std::sin(i * 2 * kPi / 256);
        }
    }
};

// Dot product of the lattice point's gradient with the offset from that point. The top eight hash
// bits pick the table entry; the table is built on the first call.
float Gradient(int ix, int iy, float dx, float dy, std::uint32_t seed, int period) {
    static const GradientTable table;
    const std::uint32_t i = Hash(Wrap(ix, period), Wrap(iy, period), seed) >> 24;
    return table.x[i] * dx + table.y[i] * dy;
}
} // namespace

// Blends the contributions of the four corners of the cell. The value is 0 at each lattice point.
// Unit gradients reach at most about 0.71 at a cell's centre, and the factor 1.4 stretches that to
// nearly 1.
float Noise(float x, float y, std::uint32_t seed, int period) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float dx = x - fx, dy = y - fy;
    const float n00 = Gradient(ix, iy, dx, dy, seed, period);
    const float n10 = Gradient(ix + 1, iy, dx - 1, dy, seed, period);
    const float n01 = Gradient(ix, iy + 1, dx, dy - 1, seed, period);
    const float n11 = Gradient(ix + 1, iy + 1, dx - 1, dy - 1, seed, period);
    const float u = Fade(dx), v = Fade(dy);
    return 1.4f * Mix(Mix(n00, n10, u), Mix(n01, n11, u), v);
}

// Dividing by the summed amplitudes keeps the range independent of the number of octaves: three at
// gain 0.5 divide by 1.75. At least one octave is required.
float Fbm(float x, float y, std::uint32_t seed, int octaves, float gain, int period) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Noise(x, y, seed + o * 1013, period);
        norm += amplitude;
        amplitude *= gain;
        x *= 2;
        y *= 2;
        // The period doubles with the frequency, so each octave still repeats over the same
        // stretch of the caller's coordinates.
        period *= 2;
    }
    return sum / norm;
}

float Noise1(float x, std::uint32_t seed) {
    const float fx = std::floor(x);
    const int ix = static_cast<int>(fx);
    const float d = x - fx;
    const float g0 = Random01(ix, 0, seed) * 2 - 1, g1 = Random01(ix + 1, 0, seed) * 2 - 1;
    // Slopes of 1 and -1 meet at 0.5 in the middle of the cell, so doubling gives the range -1..1.
    return 2.0f * Mix(g0 * d, g1 * (d - 1), Fade(d));
}

void Cells(float x, float y, std::uint32_t seed, float& f1, float& f2, int period) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    f1 = f2 = 1e9f;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int cx = ix + i, cy = iy + j;
            // Only the hash uses wrapped cells. The point's position keeps the unwrapped cell, so
            // distances stay right across the seam of a periodic pattern.
            const int hx = Wrap(cx, period), hy = Wrap(cy, period);
            const float px = cx + 0.1f + 0.8f * Random01(hx, hy, seed);
            const float py = cy + 0.1f + 0.8f * Random01(hx, hy, seed + 7);
            const float d = std::hypot(px - x, py - y);
            if (d < f1) {
                f2 = f1;
                f1 = d;
            } else if (d < f2)
                f2 = d;
        }
}

float Caustic(float x, float y, std::uint32_t seed, int period) {
    // A gently warped cell network: water focuses light along cell edges.
    const float wx = x + 0.3f * Noise(x, y, seed + 3, period);
    const float wy = y + 0.3f * Noise(x, y, seed + 4, period);
    float f1, f2;
    Cells(wx, wy, seed, f1, f2, period);
    // The two distances are equal on the border between cells, so the light is 1 there and fades
    // out at a difference of 0.22. Cubing thins the line: 0.11 gives 0.5, then 0.125.
    const float edge = Clamp01(1 - (f2 - f1) / 0.22f);
    return edge * edge * edge;
}

std::uint64_t Sequence::Next() {
    // The step is odd, so the state passes through all 64-bit values before it repeats; the lines
    // below only scramble it.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Box Stroke::Bounds() const {
    // The box starts inside out so that the first point sets all four sides.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const StrokePoint& p : points_) {
        b.x0 = std::min(b.x0, p.x - p.halfWidth);
        b.y0 = std::min(b.y0, p.y - p.halfWidth);
        b.x1 = std::max(b.x1, p.x + p.halfWidth);
        b.y1 = std::max(b.y1, p.y + p.halfWidth);
    }
    return b;
}

// Picks the segment whose edge is nearest, not its centre line, so a thick segment can win over a
// closer thin one. With fewer than two points it returns 1e9 and leaves hit untouched, so test the
// result before reading hit.
float Stroke::Distance(float x, float y, StrokeHit& hit) const {
    float best = 1e9f;
    const float total = length_;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const StrokePoint& a = points_[i - 1];
        const StrokePoint& b = points_[i];
        const float ex = b.x - a.x, ey = b.y - a.y;
        const float len2 = ex * ex + ey * ey;
        // Clamping to the segment gives round ends; two equal points count as a single disc.
        const float s = len2 > 0 ? Clamp01(((x - a.x) * ex + (y - a.y) * ey) / len2) : 0;
        const float px = a.x + ex * s - x, py = a.y + ey * s - y;
        const float d = std::sqrt(px * px + py * py);
        const float hw = Mix(a.halfWidth, b.halfWidth, s);
        if (d - hw < best) {
            best = d - hw;
            hit.distance = d;
            hit.halfWidth = hw;
            hit.t = total > 0 ? Mix(along_[i - 1], along_[i], s) / total : 0;
            // The cross product is positive to the left of the stroke's direction, so for a stroke
            // drawn upwards the left side is positive.
            const float side = ex * (-py) - ey * (-px) >= 0 ? 1.0f : -1.0f;
            hit.across = hw > 0 ? side * std::min(1.0f, d / hw) : 0;
        }
    }
    return best;
}

} // namespace art
