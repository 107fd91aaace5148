// The tank population: the start-up grid, the fish record's random start
// values, the start positions, and the layout of the per-kind counts over
// the 50 slots that the frame pass draws.
#include "fish/Population.h"
#include "DrawFrameSupport.h"
#include "platform/MessageBox.h"

#include <cmath>
#include <string>
#include <vector>

TEST(FloorGrid, HoldsTheWavySheetOfTheStandardTank) {
    CTerrain terrain;
    terrain.BuildFloorGrid(180, 50, 1);
    ASSERT_EQ(terrain.rows, 180);
    ASSERT_EQ(terrain.cols, 50);
    struct Point {
        int i, j;
        float x, y, z;
    };
    // y = 0.04 (50 - j) cos(0.1 (i + j)); x = i - 90; z = j - 50.
    const Point points[] = {
        {0, 0, -90, 2.0f, -50},
        {90, 0, 0, 2.0f * static_cast<float>(std::cos(9.0)), -50}, // the emitter's point
        {179, 48, 89, 0.08f * static_cast<float>(std::cos(22.7)), -2},
        {10, 25, -80, 1.0f * static_cast<float>(std::cos(3.5)), -25},
    };
    for (const Point& p : points) {
        const FloorPoint& g = terrain.At(p.i, p.j);
        EXPECT_EQ(g.x, p.x) << p.i << "," << p.j;
        EXPECT_NEAR(g.y, p.y, 1e-6) << p.i << "," << p.j;
        EXPECT_EQ(g.z, p.z) << p.i << "," << p.j;
    }
    EXPECT_NEAR(terrain.At(90, 0).y, -1.82226, 1e-5);
    // Only columns 0 .. cols - 2 are filled.
    EXPECT_EQ(terrain.At(5, 49).z, 0.0f);
}

namespace {
std::vector<std::string> shownMessages;
void RecordMessage(const std::string& text, const std::string&) {
    shownMessages.push_back(text);
}
} // namespace

TEST(FloorGrid, RefusesASizeThatDoesNotFitItsStorage) {
    shownMessages.clear();
    SetMessageBoxHandler(RecordMessage);
    CTerrain terrain;
    terrain.BuildFloorGrid(2000, 600, 1); // more than 1,000,000 points
    terrain.BuildFloorGrid(10, 5000, 1);  // few points, but rows are 1000 wide
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(shownMessages, (std::vector<std::string>{"MAP SIZE ERROR", "MAP SIZE ERROR"}));
    EXPECT_EQ(terrain.rows, 0);
    EXPECT_TRUE(terrain.FloorGrid.empty());
}

// The constructor's five draws in their order, from the generator's start:
// 41 (odd: pitch target kept), 18467 % 180 = 107, 6334 (even: negated),
// 26500 % 20 + 15 = 15, 19169 % 200 = 169.
TEST(FishRecord, DrawsItsStartValuesInOrder) {
    ResetRand();
    CFish f(ProcessRandom());
    EXPECT_EQ(f.headingTarget, -107.0f);
    EXPECT_EQ(f.pitchTarget, 0.0f);
    EXPECT_EQ(f.swim.mouthPeriod, 15);
    EXPECT_EQ(f.rerollCountdown, 169);
    EXPECT_EQ(f.size, 8);
    EXPECT_EQ(f.speed, 0.1f);
    EXPECT_EQ(f.swim.bodyStart, 18);
    EXPECT_EQ(f.kind, 0);
}

struct LayoutCase {
    const char* name;
    std::vector<int> counts; // missing kinds are 0
    int total;
    std::vector<KindRange> expected; // first ranges; the rest are empty at the total
};

class KindLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(KindLayout, LaysTheKindsOutOneAfterTheOther) {
    const LayoutCase& c = GetParam();
    std::int32_t counts[kKindCount] = {};
    for (size_t k = 0; k < c.counts.size(); ++k)
        counts[k] = c.counts[k];
    KindRange ranges[kKindCount];
    EXPECT_EQ(LayOutKinds(counts, ranges), c.total);
    for (int k = 0; k < kKindCount; ++k) {
        const KindRange want =
            k < static_cast<int>(c.expected.size()) ? c.expected[k] : KindRange{c.total, 0};
        EXPECT_EQ(ranges[k].first, want.first) << "kind " << k;
        EXPECT_EQ(ranges[k].count, want.count) << "kind " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Population, KindLayout,
    ::testing::Values(
        LayoutCase{"Empty", {}, 0, {}},
        LayoutCase{"GapsBetweenKinds", {0, 3, 0, 2}, 5, {{0, 0}, {0, 3}, {3, 0}, {3, 2}}},
        LayoutCase{"OneMoreOfKindZeroShiftsTheRest", {1, 3, 0, 2}, 6, {{0, 1}, {1, 3}, {4, 0}, {4, 2}}},
        LayoutCase{"ExactlyFifty",
                   {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50},
                   50,
                   {{0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {0, 50}}},
        // A hand-edited file: the last kinds give way until the sum is 50.
        LayoutCase{"SumAboveFiftyTrimsTheLastKinds", {49, 3, 7}, 50, {{0, 49}, {49, 1}, {50, 0}}},
        LayoutCase{
            "EveryKindAtFifty", {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 50, {{0, 50}}},
        LayoutCase{"NegativeCountsAsZero", {-5, 3, -1, 2}, 5, {{0, 0}, {0, 3}, {3, 0}, {3, 2}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

class PopulationTest : public FrameTest {};

// The placement's own draws for one slot, replayed from the generator state
// the bubble set-up leaves behind: a, b, row, column and seven unused ones.
TEST_F(PopulationTest, PlacesEveryFishOnTheGridInsideTheTank) {
    AquariumSettings.QIPAONUM = 100;
    auto reference = std::make_unique<AquariumScene>();
    reference->terrain.BuildFloorGrid(180, 50, 1);
    const std::uint32_t start = RandState;
    reference->SetUpBubbles();
    const std::uint32_t afterBubbles = RandState;

    RandState = start;
    scene->terrain.BuildFloorGrid(180, 50, 1);
    scene->PlaceFish();
    const std::uint32_t afterPlacing = RandState;

    RandState = afterBubbles;
    for (int slot = 0; slot < kFishSlots; ++slot) {
        const int a = Rand() % 50, b = Rand() % 20, i = Rand() % 180, j = Rand() % 30 + 15;
        for (int unused = 0; unused < 7; ++unused)
            Rand();
        const FloorPoint& g = scene->terrain.At(i, j);
        const CFish& f = scene->fish[slot];
        EXPECT_EQ(f.posX, g.x) << "slot " << slot;
        EXPECT_FLOAT_EQ(f.posY, -22 - g.y + a + 10) << "slot " << slot;
        EXPECT_EQ(f.posZ, g.z - 50 + b) << "slot " << slot;

        EXPECT_GE(f.posX, -90.0f);
        EXPECT_LE(f.posX, 89.0f);
        EXPECT_GE(f.posY, -13.5f);
        EXPECT_LE(f.posY, 38.5f);
        EXPECT_GE(f.posZ, -85.0f);
        EXPECT_LE(f.posZ, -37.0f);
        EXPECT_EQ(f.boundLeft, -90.0f);
        EXPECT_EQ(f.boundRight, 90.0f);
        EXPECT_EQ(f.boundBack, -41.0f); // the tank's back + 9
    }
    EXPECT_EQ(RandState, afterPlacing); // eleven draws per slot, no more
}

TEST_F(PopulationTest, TheEmitterStandsBelowTheMiddleOfTheGrid) {
    scene->terrain.BuildFloorGrid(180, 50, 1);
    scene->PlaceFish();
    EXPECT_EQ(scene->emitterX, 0.0f);
    EXPECT_NEAR(scene->emitterY, -25.17774f, 1e-5);
    EXPECT_EQ(scene->emitterZ, -100.0f);
}

// Counts (0, 3, 0, 2): kind 1 owns slots 0..2 and kind 3 slots 3..4; the
// first slot of each run gets its size reset before it is drawn.
TEST_F(PopulationTest, FramePassDrawsEachSlotAsItsKind) {
    AquariumSettings.Fish[1] = 3;
    AquariumSettings.Fish[3] = 2;
    for (int i = 0; i < 6; ++i) {
        scene->fish[i].size = 3;
        scene->fish[i].kind = 9;
    }
    scene->DrawFishPass();
    const int kinds[] = {1, 1, 1, 3, 3, 9};
    const int sizes[] = {8, 3, 3, 8, 3, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scene->fish[i].kind, kinds[i]) << "slot " << i;
        EXPECT_EQ(scene->fish[i].size, sizes[i]) << "slot " << i;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(scene->fishSnapshot[i].x, scene->fish[i].posX);
        EXPECT_EQ(scene->fishSnapshot[i].z, scene->fish[i].posZ);
    }
    EXPECT_EQ(scene->fishSnapshot[5].x, 0.0f); // not drawn, not recorded
}

// A hand-edited file with 30 + 30 fish: slots 30..49 show kind 1, nothing
// past slot 49 is touched, and the settings block keeps its counts.
TEST_F(PopulationTest, FramePassNeverUsesASlotPastTheLast) {
    AquariumSettings.Fish[0] = 30;
    AquariumSettings.Fish[1] = 30;
    scene->DrawFishPass();
    EXPECT_EQ(scene->fish[29].kind, 0);
    EXPECT_EQ(scene->fish[30].kind, 1);
    EXPECT_EQ(scene->fish[49].kind, 1);
    EXPECT_EQ(AquariumSettings.Fish[1], 30);
}
