// The tank population: start positions of the 50 fish records and the pass
// over the fish on screen that every frame makes. A record is placed once and
// never re-placed; the counts only decide which slots are drawn and as which
// kind.
#include "fish/Population.h"

#include "platform/Random.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <algorithm>

int LayOutKinds(const std::int32_t counts[kKindCount], KindRange ranges[kKindCount]) {
    int next = 0;
    for (int k = 0; k < kKindCount; ++k) {
        const int wanted = std::max(0, static_cast<int>(counts[k]));
        const int count = std::min(wanted, kFishSlots - next); // trims the last kinds past 50
        ranges[k] = {next, count};
        next += count;
    }
    return next;
}

void AquariumScene::PlaceFish() {
    SetUpBubbles(); // the emitter stands on the grid and is warmed up before any fish is placed

    for (CFish& f : fish) {
        const int a = Rand() % 50; // height above the floor
        const int b = Rand() % 20; // depth offset
        // A grid that could not be built has no rows: the draws are still made
        // so that the sequence stays the same, and the fish starts at the origin.
        const int i = terrain.rows > 0 ? Rand() % terrain.rows : (Rand(), 0);
        const int j = Rand() % 30 + 15;
        for (int unused = 0; unused < 7; ++unused)
            Rand();
        const bool onGrid = i < terrain.rows && j < terrain.cols - 1;
        const FloorPoint g = onGrid ? terrain.At(i, j) : FloorPoint{0, 0, 0};
        f.posX = g.x;
        f.posY = tankBottom - g.y + a + 10;
        f.posZ = g.z + tankBack + b;
        f.SetBounds(tankLeft, tankRight, tankTop, tankBottom, tankBack + 9, tankFront);
    }
}

void AquariumScene::DrawFishPass() {
    KindRange ranges[kKindCount];
    const int total = LayOutKinds(AquariumSettings.Fish, ranges);

    for (int i = 0; i < total; ++i) {
        CFish& f = fish[i];
        glPushMatrix();
        glTranslatef(f.posX, f.posY, f.posZ);
        for (int k = 0; k < kKindCount; ++k) {
            if (i < ranges[k].first || i >= ranges[k].first + ranges[k].count)
                continue;
            glBindTexture(GL_TEXTURE_2D, kindTextures[k]);
            if (i == ranges[k].first)
                f.ResetSize();
            f.Draw(k); // animates, moves and draws the fish
        }
        glPopMatrix();
        FollowFood(i);
        NudgeFood(i);
        AvoidFish(i);
        RecordFishPosition(f.posX, f.posY, f.posZ, 0, i);
    }
    SeparateFish();
}

void AquariumScene::RecordFishPosition(float x, float y, float z, int w, int slot) {
    fishSnapshot[slot] = {x, y, z, w, 0};
}
