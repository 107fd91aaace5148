// The additive key that scrambles the entries of the embedded asset store.
// The program unscrambles with it and the build's packer scrambles with it,
// so both include this one table. Byte n of a file, counted from 1, is
// combined with entry n mod 50: the first byte uses entry 1, the 50th entry 0.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr signed char AssetKeyTable[50] = {
    37, -91, 14, 102, -7,  -58, 73,  -120, 5,   61,  -33,  88,  -17, 119, -66, 29, -104,
    46, -2,  93, -45, 11,  127, -80, 54,   -27, 69,  -113, 20,  -71, 100, -9,  35, -128,
    77, -52, 6,  110, -39, 58,  -95, 24,   83,  -14, 115,  -61, 42,  -86, 9,   66,
};

// The key byte for file byte n (counted from 1).
constexpr std::uint8_t AssetKeyFor(std::uint64_t n) {
    return static_cast<std::uint8_t>(AssetKeyTable[n % 50]);
}

// Stored byte = plain byte - key; plain byte = stored byte + key (mod 256).
// first is the 1-based position of bytes[0] in the file, so a file can be
// processed in pieces.
// The key index runs along with the bytes instead of being divided out for
// each one: start-up unscrambles megabytes of pictures.
inline void ScrambleBytes(std::uint8_t* bytes, std::size_t count, std::uint64_t first) {
    std::size_t k = first % 50;
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(bytes[i] - static_cast<std::uint8_t>(AssetKeyTable[k]));
        if (++k == 50)
            k = 0;
    }
}
inline void UnscrambleBytes(std::uint8_t* bytes, std::size_t count, std::uint64_t first) {
    std::size_t k = first % 50;
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(bytes[i] + static_cast<std::uint8_t>(AssetKeyTable[k]));
        if (++k == 50)
            k = 0;
    }
}
