// BMP parsing for the texture loaders. Every size in a header is checked
// against the bytes actually present before anything is copied or indexed.
#include "assets/BitmapReader.h"

#include "platform/FileBytes.h"

#include <utility>

namespace {
// Turns BMP bytes into pixel buffers by two routes that share the header parsing and the size
// checks. ParseBitmapRGB follows the file's data offset and reorders the colours, and
// ParseBitmapRGBA builds on it; ParseBitmapFile instead works out where the pixels lie and keeps
// the bytes as stored. The Read functions load a file and pass it to the matching parser. Numbers
// are assembled byte by byte, so neither alignment nor the machine's byte order matters.
std::uint16_t Get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
// Each byte is widened to unsigned before its shift; a top byte of 128 or more shifted by 24 as a
// plain int would reach the sign bit.
std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool HasSignature(const std::uint8_t* file) {
    return Get16(file) == 0x4D42; // "BM"
}

// Reads 40 bytes from p without checking, so callers test the file size first.
BitmapInfoHeader ParseInfoHeader(const std::uint8_t* p) {
    BitmapInfoHeader h;
    h.size = Get32(p);
    h.width = static_cast<std::int32_t>(Get32(p + 4));
    h.height = static_cast<std::int32_t>(Get32(p + 8));
    h.planes = Get16(p + 12);
    h.bitCount = Get16(p + 14);
    h.compression = Get32(p + 16);
    h.sizeImage = Get32(p + 20);
    h.xPelsPerMeter = static_cast<std::int32_t>(Get32(p + 24));
    h.yPelsPerMeter = static_cast<std::int32_t>(Get32(p + 28));
    h.clrUsed = Get32(p + 32);
    h.clrImportant = Get32(p + 36);
    return h;
}

// rows * rowBytes <= available, without overflow.
bool Fits(std::uint64_t rowBytes, std::uint64_t rows, std::uint64_t available) {
    // Dividing replaces a product that could wrap: with 200 rows of 300 bytes, 60000 available
    // gives 300 and fits, 59999 gives 299 and does not.
    return rows != 0 && rowBytes <= available / rows;
}
} // namespace

std::size_t RowStride(int bits, int width) {
    // Rounds a row up to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is
    // 4, so 16 bytes. The 64-bit product keeps large widths from overflowing.
    return static_cast<std::size_t>((static_cast<std::int64_t>(bits) * width + 31) / 32 * 4);
}

std::vector<std::uint8_t> ParseBitmapRGB(const std::uint8_t* file, std::size_t size, BitmapInfoHeader& info) {
    if (size < kBitmapFileHeaderSize + kBitmapInfoHeaderSize || !HasSignature(file))
        return {};
    info = ParseInfoHeader(file + kBitmapFileHeaderSize);
    const std::uint32_t offset = Get32(file + 10);
    // offset is compared with size before the subtraction, which would otherwise wrap to a huge
    // value. By now info is filled in, so it can hold a refused header's values.
    if (info.width <= 0 || info.height <= 0 || offset > size || info.sizeImage > size - offset)
        return {};
    // The data must hold a whole group for every pixel.
    if (!Fits(static_cast<std::uint64_t>(info.width) * 3, static_cast<std::uint64_t>(info.height),
              info.sizeImage))
        return {};
    std::vector<std::uint8_t> pixels(file + offset, file + offset + info.sizeImage);
    // Blue-green-red becomes red-green-blue, over whole groups only.
    for (std::size_t i = 0; i + 3 <= pixels.size(); i += 3)
        std::swap(pixels[i], pixels[i + 2]);
    return pixels;
}

std::vector<std::uint8_t> ParseBitmapRGBA(const std::uint8_t* file, std::size_t size,
                                          BitmapInfoHeader& info) {
    const std::vector<std::uint8_t> rgb = ParseBitmapRGB(file, size, info);
    // A refused picture gives no groups and so an empty result; one or two bytes left after the
    // last whole group are dropped.
    const std::size_t groups = rgb.size() / 3;
    std::vector<std::uint8_t> rgba(groups * 4);
    for (std::size_t g = 0; g < groups; ++g) {
        const std::uint8_t* s = &rgb[g * 3];
        std::uint8_t* d = &rgba[g * 4];
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = (s[0] | s[1] | s[2]) ? 255 : 0; // only pure black is see-through
    }
    return rgba;
}

std::vector<std::uint8_t> ReadBitmapRGB(const std::string& path, BitmapInfoHeader& info) {
    std::vector<std::uint8_t> file;
    if (!ReadFileBytes(path, file))
        return {};
    return ParseBitmapRGB(file.data(), file.size(), info);
}

std::vector<std::uint8_t> ReadBitmapRGBA(const std::string& path, BitmapInfoHeader& info) {
    std::vector<std::uint8_t> file;
    if (!ReadFileBytes(path, file))
        return {};
    return ParseBitmapRGBA(file.data(), file.size(), info);
}

bool ParseBitmapFile(const std::uint8_t* file, std::size_t size, BitmapImage& image) {
    if (size < kBitmapFileHeaderSize + kBitmapInfoHeaderSize || !HasSignature(file))
        return false;
    const BitmapInfoHeader info = ParseInfoHeader(file + kBitmapFileHeaderSize);
    const int bits = info.bitCount;
    if (info.width <= 0 || info.height <= 0 || bits == 0 || bits > 32)
        return false;
    // Counted from the information header on, because image.data leaves out the file header; the
    // offsets below are relative to the same point.
    const std::size_t available = size - kBitmapFileHeaderSize;
    std::size_t paletteCount = 0;
    std::size_t pixelOffset = kBitmapInfoHeaderSize;
    if (bits == 8) {
        paletteCount = info.clrUsed == 0 ? 256 : info.clrUsed;
        // Holds the palette to 256 entries and inside the file, which also keeps available -
        // pixelOffset below from wrapping.
        if (info.clrUsed > 256 || kBitmapInfoHeaderSize + 4 * paletteCount > available)
            return false;
        pixelOffset += 4 * paletteCount;
    }
    // Depths other than 8 and 32 are read as 24-bit.
    const int layoutBits = (bits == 8 || bits == 32) ? bits : 24;
    // Rows here include their padding, unlike the width * 3 that ParseBitmapRGB requires.
    const std::size_t stride = RowStride(layoutBits, info.width);
    if (!Fits(stride, static_cast<std::uint64_t>(info.height), available - pixelOffset))
        return false;
    // image is first touched here, after every check, so a refused file leaves it as it was.
    image.data.assign(file + kBitmapFileHeaderSize, file + size);
    image.info = info;
    image.paletteCount = paletteCount;
    image.pixelOffset = pixelOffset;
    image.pixelBytes = stride * static_cast<std::size_t>(info.height);
    return true;
}

bool ReadBitmapFile(const std::string& path, BitmapImage& image) {
    std::vector<std::uint8_t> file;
    if (!ReadFileBytes(path, file))
        return false;
    return ParseBitmapFile(file.data(), file.size(), image);
}
