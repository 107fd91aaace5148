// The pictures and the sound the build puts into the store: the formats the
// loaders and the player need, and the properties that keep them looking and
// sounding right (no see-through holes in the background, a dark rim round
// the bubble, a loop without a click).
#include "assets/AssetKey.h"
#include "assets/AssetStore.h"
#include "assets/BitmapReader.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes PlainEntry(int id) {
    const AssetEntry* entry = FindAssetEntry(id);
    if (!entry)
        return {};
    Bytes bytes(entry->bytes, entry->bytes + entry->size);
    UnscrambleBytes(bytes.data(), bytes.size(), 1);
    return bytes;
}

BitmapImage Picture(int id) {
    const Bytes file = PlainEntry(id);
    BitmapImage image;
    EXPECT_TRUE(ParseBitmapFile(file.data(), file.size(), image)) << "entry " << id;
    return image;
}

bool PowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

TEST(AssetArtwork, BackgroundIsALargeOpaque24BitPicture) {
    const Bytes file = PlainEntry(kAssetBackground);
    BitmapInfoHeader info;
    const Bytes rgba = ParseBitmapRGBA(file.data(), file.size(), info);
    ASSERT_FALSE(rgba.empty());
    EXPECT_EQ(info.bitCount, 24);
    EXPECT_GE(info.width, 1024);
    EXPECT_GE(info.height, 840);
    EXPECT_EQ(info.width * 3 % 4, 0) << "the colour-keyed reader does not skip row padding";
    // Pure black would be see-through: the background has none.
    std::size_t transparent = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        transparent += rgba[i] == 0;
    EXPECT_EQ(transparent, 0u);
}

TEST(AssetArtwork, FishSheetsNeedNoResampling) {
    for (int kind = 0; kind < 15; ++kind) {
        SCOPED_TRACE(kind);
        const BitmapImage sheet = Picture(kAssetFishBase + kind);
        EXPECT_EQ(sheet.info.bitCount, 24);
        EXPECT_TRUE(PowerOfTwo(sheet.info.width) && sheet.info.width <= 512);
        EXPECT_TRUE(PowerOfTwo(sheet.info.height) && sheet.info.height <= 512);
    }
    // Fifteen different kinds, not one picture fifteen times.
    for (int a = 0; a < 15; ++a)
        for (int b = a + 1; b < 15; ++b)
            EXPECT_NE(PlainEntry(kAssetFishBase + a), PlainEntry(kAssetFishBase + b)) << a << " and " << b;
}

TEST(AssetArtwork, BubbleGlowsInsideABlackBorder) {
    const BitmapImage bubble = Picture(kAssetParticle);
    ASSERT_EQ(bubble.info.bitCount, 24);
    const int w = bubble.info.width, h = bubble.info.height;
    const std::size_t stride = RowStride(24, w);
    int brightest = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = bubble.Pixels() + y * stride + 3 * x;
            const int level = std::max({p[0], p[1], p[2]});
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                ASSERT_EQ(level, 0) << "border pixel " << x << "," << y; // additive: black adds nothing
            }
            brightest = std::max(brightest, level);
        }
    EXPECT_GE(brightest, 240); // the highlight
}

TEST(AssetArtwork, OtherPicturesAreReadable) {
    for (int id : {kAssetWater, kAssetLightRays}) {
        const BitmapImage image = Picture(id);
        EXPECT_EQ(image.info.bitCount, 24) << id;
    }
}

TEST(AssetArtwork, MusicIsASeamlessWaveLoop) {
    const Bytes file = PlainEntry(kAssetMusic);
    ASSERT_GE(file.size(), 44u);
    SDL_AudioSpec wavFormat;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &wavFormat,
                             &samples, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
    EXPECT_EQ(wavFormat.channels, 2);
    const std::size_t frames = length / 4;
    const double seconds = double(frames) / wavFormat.freq;
    EXPECT_GE(seconds, 5.0);
    EXPECT_LE(seconds, 20.0);

    // No click where the loop joins: the step from the last frame to the
    // first is no bigger than the biggest step inside the loop.
    const auto* s = reinterpret_cast<const std::int16_t*>(samples);
    for (int channel = 0; channel < 2; ++channel) {
        int largest = 0;
        for (std::size_t i = 1; i < frames; ++i)
            largest = std::max(largest, std::abs(s[2 * i + channel] - s[2 * (i - 1) + channel]));
        const int seam = std::abs(s[channel] - s[2 * (frames - 1) + channel]);
        EXPECT_LE(seam, largest) << "channel " << channel;
        EXPECT_GT(largest, 0);
    }
    SDL_FreeWAV(samples);
}

} // namespace
