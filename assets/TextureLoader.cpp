// The two texture paths for the built-in pictures: the colour-keyed,
// mipmapped background and the single-level power-of-two pictures.
#include "assets/TextureLoader.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <new>

namespace {
// Our rows are 4-byte aligned (the BMP layout); set that explicitly, since
// other code (SOIL among it) may leave a different alignment behind.
class PixelStoreAlignment {
public:
    PixelStoreAlignment() {
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack_);
        glGetIntegerv(GL_PACK_ALIGNMENT, &pack_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
    }
    ~PixelStoreAlignment() {
        glPixelStorei(GL_UNPACK_ALIGNMENT, unpack_);
        glPixelStorei(GL_PACK_ALIGNMENT, pack_);
    }

private:
    GLint unpack_ = 4, pack_ = 4;
};

bool IsPowerOfTwo(int x) {
    return x > 0 && (x & (x - 1)) == 0;
}

// 2 raised to the log2 of x, rounded up unless it is whole; at least 2.
int PowerOfTwoSide(int x) {
    const double l = std::log(static_cast<double>(x)) / std::log(2.0);
    const double e = (l == std::floor(l)) ? l : std::ceil(l);
    const int side = 1 << static_cast<int>(e);
    return side < 2 ? 2 : side;
}

// 8-bit rows into 24-bit rows (blue, green, red), both 4-byte aligned. An
// index beyond the palette gives black.
std::vector<std::uint8_t> ExpandPalette(const BitmapImage& image) {
    const int w = image.info.width, h = image.info.height;
    const std::size_t srcStride = RowStride(8, w), dstStride = RowStride(24, w);
    std::vector<std::uint8_t> out(dstStride * static_cast<std::size_t>(h));
    const std::uint8_t* palette = image.Palette();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = image.Pixels() + y * srcStride;
        std::uint8_t* dst = out.data() + y * dstStride;
        for (int x = 0; x < w; ++x) {
            const std::size_t index = src[x];
            if (index < image.paletteCount) {
                dst[3 * x] = palette[4 * index];
                dst[3 * x + 1] = palette[4 * index + 1];
                dst[3 * x + 2] = palette[4 * index + 2];
            }
        }
    }
    return out;
}
} // namespace

bool ScaleToPowerOfTwo(const BitmapImage& image, TextureImage& out) {
    const int w = image.info.width, h = image.info.height, bits = image.info.bitCount;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const int cap = (maxSize <= 0 || maxSize > 512) ? 512 : maxSize;
    const int W = PowerOfTwoSide(w < cap ? w : cap);
    const int H = PowerOfTwoSide(h < cap ? h : cap);

    out.format = bits == 32 ? GL_BGRA_EXT : GL_BGR_EXT;
    out.components = bits == 32 ? 4 : 3;
    out.width = w;
    out.height = h;
    out.pixels.clear();
    if (W == w && H == h && bits != 8)
        return false;

    PixelStoreAlignment alignment;
    try {
        std::vector<std::uint8_t> expanded;
        const std::uint8_t* source = image.Pixels();
        if (bits == 8) {
            expanded = ExpandPalette(image);
            source = expanded.data();
        }
        // Rows of the result are padded to 4 bytes, as GL packs them.
        std::vector<std::uint8_t> scaled(RowStride(8 * out.components, W) * static_cast<std::size_t>(H));
        const GLenum sourceFormat = bits == 32 ? GL_BGRA_EXT : GL_RGB;
        if (gluScaleImage(sourceFormat, w, h, GL_UNSIGNED_BYTE, source, W, H, GL_UNSIGNED_BYTE,
                          scaled.data()) != 0)
            return false;
        out.pixels = std::move(scaled);
    } catch (const std::bad_alloc&) {
        return false; // the caller uploads the picture at its own size
    }
    out.width = W;
    out.height = H;
    return true;
}

void UploadBitmapFile(const std::string& path) {
    BitmapImage image;
    if (ReadBitmapFile(path, image))
        UploadBitmapImage(image);
    // else the bound texture stays without an image
}

void LoadBitmapImageTexture(const BitmapImage& image, unsigned int* texture) {
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    UploadBitmapImage(image);
}

void UploadBitmapImage(const BitmapImage& image) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TextureImage texture;
    const bool scaled = ScaleToPowerOfTwo(image, texture);
    if (!scaled && image.info.bitCount == 8)
        return; // palette indices cannot be uploaded as colours
    PixelStoreAlignment alignment;
    glTexImage2D(GL_TEXTURE_2D, 0, texture.components, texture.width, texture.height, 0, texture.format,
                 GL_UNSIGNED_BYTE, scaled ? texture.pixels.data() : image.Pixels());
}

void LoadBitmapTexture(const std::string& path, unsigned int* texture) {
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    UploadBitmapFile(path);
}

void LoadColorKeyedTexture(const std::string& path, unsigned int* texture, MipmapChain chain) {
    BitmapInfoHeader info;
    const std::vector<std::uint8_t> rgba = ReadBitmapRGBA(path, info);
    UploadColorKeyedTexture(rgba, info, texture, chain);
}

void UploadColorKeyedTexture(const std::vector<std::uint8_t>& rgba, const BitmapInfoHeader& info,
                             unsigned int* texture, MipmapChain chain) {
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    if (rgba.empty())
        return;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // For sides that are powers of two within the limit GLU keeps the picture
    // as it is for the full-size level, so that level alone can stand first.
    const bool later = chain == MipmapChain::Later && IsPowerOfTwo(info.width) && IsPowerOfTwo(info.height) &&
                       info.width <= maxSize && info.height <= maxSize;
    PixelStoreAlignment alignment;
    if (later)
        glTexImage2D(GL_TEXTURE_2D, 0, 4, info.width, info.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, info.width, info.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, later ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void EnsureMipmapChain() {
    GLint w = 0, h = 0, smaller = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &smaller);
    if (w <= 1 && h <= 1)
        return; // no picture, or nothing smaller to make
    if (smaller != 0)
        return;
    std::vector<std::uint8_t> rgba;
    try {
        rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    } catch (const std::bad_alloc&) {
        return; // the picture stays linear-filtered
    }
    PixelStoreAlignment alignment;
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const int levels = static_cast<int>(std::log2(std::max(w, h)));
    gluBuild2DMipmapLevels(GL_TEXTURE_2D, 4, w, h, GL_RGBA, GL_UNSIGNED_BYTE, 0, 1, levels, rgba.data());
}
