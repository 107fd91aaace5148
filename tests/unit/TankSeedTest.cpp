// The seeds of the screen-saver modes' tanks: a given seed repeats wherever
// the tank stands, and without one, tanks on other monitors and other starts
// get other seeds.
#include "app/TankSeed.h"

#include <gtest/gtest.h>
#include <set>

TEST(TankSeed, GivenSeedRepeatsWhereverTheTankStands) {
    const TankPlace left{0, 0, 1920, 1080}, right{1920, 0, 1280, 1024};
    EXPECT_EQ(TankSeed(1u, 0, left, 111), 1u); // the design's own start state
    EXPECT_EQ(TankSeed(42u, 0, left, 111), TankSeed(42u, 0, right, 999));
    EXPECT_EQ(TankSeed(42u, 1, left, 111), TankSeed(42u, 1, right, 999));
    EXPECT_NE(TankSeed(42u, 1, left, 111), TankSeed(42u, 0, left, 111)); // tanks of one run differ
    EXPECT_NE(TankSeed(42u, 1, left, 111), TankSeed(43u, 1, left, 111));
}

TEST(TankSeed, WithoutASeedPlaceAndStartDecide) {
    const std::uint64_t start = 0x17F3A2B4C5D6E7F8ull;
    std::set<std::uint32_t> seeds;
    const TankPlace places[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {0, 0, 300, 500},
                                {300, 0, 300, 500}, {0, 500, 300, 500},    {0, 0, 500, 300}};
    for (const TankPlace& place : places)
        for (std::uint64_t offset : {0ull, 1ull, 1ull << 40})
            seeds.insert(TankSeed(std::nullopt, 0, place, start + offset));
    EXPECT_EQ(seeds.size(), std::size(places) * 3);
    EXPECT_EQ(TankSeed(std::nullopt, 0, places[1], start), TankSeed(std::nullopt, 0, places[1], start));
    EXPECT_NE(TankSeed(std::nullopt, 0, places[1], start), TankSeed(std::nullopt, 1, places[1], start));
}

// The camera's start stays inside both sweeps and differs between seeds.
TEST(TankSeed, CameraStartsSomewhereAlongBothSweeps) {
    std::set<int> places;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const CameraStart start = TankCameraStart(seed);
        EXPECT_GE(start.x, -35.0f);
        EXPECT_LE(start.x, 35.0f);
        EXPECT_GE(start.zoom, -20.0f);
        EXPECT_LE(start.zoom, 0.0f);
        places.insert(static_cast<int>(start.x) * 100 + static_cast<int>(start.zoom));
    }
    EXPECT_GT(places.size(), 150u);
}
