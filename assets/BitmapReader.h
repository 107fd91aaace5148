// Readers for the BMP pictures of the asset store. Two readers exist, as the
// two texture paths need: a 24-bit reader that returns red-green-blue bytes
// (the colour-keyed background) and a general 8/24/32-bit reader that keeps
// the file's own layout (fish, sprites). Both reject a header that does not
// fit the bytes of the file, so a damaged picture is never read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kBitmapInfoHeaderSize = 40; // always taken to be 40 bytes

// The information header, little-endian in the file at offset 14.
struct BitmapInfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // positive: rows stored bottom row first
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0; // bytes of pixel data
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0; // palette colours; 0 means 256
    std::uint32_t clrImportant = 0;
};

// Bytes per row of a picture: ((bits * width + 31) / 32) * 4.
std::size_t RowStride(int bits, int width);

// The pixel data at the file header's data offset, sizeImage bytes, with the
// first and third byte of every whole 3-byte group swapped (BGR -> RGB); row
// padding is not skipped. Empty when the file cannot be read or its header
// does not fit it (the data must hold at least width * height groups).
std::vector<std::uint8_t> ReadBitmapRGB(const std::string& path, BitmapInfoHeader& info);
// ReadBitmapRGB with an alpha byte after each group: 0 for pure black, else 255.
std::vector<std::uint8_t> ReadBitmapRGBA(const std::string& path, BitmapInfoHeader& info);

// The same readers over a file already in memory.
std::vector<std::uint8_t> ParseBitmapRGB(const std::uint8_t* file, std::size_t size, BitmapInfoHeader& info);
std::vector<std::uint8_t> ParseBitmapRGBA(const std::uint8_t* file, std::size_t size, BitmapInfoHeader& info);

// A picture as ReadBitmapFile keeps it: the file after its first 14 bytes,
// with the palette and the pixel data found inside that buffer.
struct BitmapImage {
    std::vector<std::uint8_t> data; // starts with the information header
    BitmapInfoHeader info;
    std::size_t paletteCount = 0; // entries of 4 bytes (blue, green, red, reserved); 8-bit only
    std::size_t pixelOffset = 0;  // into data
    std::size_t pixelBytes = 0;   // bytes of pixel data the picture needs

    // The palette, or nullptr unless the picture has 8 bits per pixel.
    const std::uint8_t* Palette() const {
        return paletteCount ? data.data() + kBitmapInfoHeaderSize : nullptr;
    }
    const std::uint8_t* Pixels() const { return data.data() + pixelOffset; }
};

// Reads an 8-, 24- or 32-bit BMP (other depths are read as 24-bit). The pixel
// data follows the 40-byte header, or for 8 bits the header and the palette;
// the file header's data offset is not used. False when the file is missing,
// short, not a BMP, or its header does not fit its size.
bool ReadBitmapFile(const std::string& path, BitmapImage& image);
bool ParseBitmapFile(const std::uint8_t* file, std::size_t size, BitmapImage& image);
