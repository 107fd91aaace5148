// The scene's population set-up and its pass over the fish on screen. The
// steps themselves belong to the fish (placement, steering, food) and to the
// bubbles; the scene hands each the parts of the tank it needs.
#include "view/AquariumScene.h"

#include "effects/BubbleSetup.h"
#include "fish/Avoidance.h"
#include "fish/Feeding.h"

#include <GL/gl.h>

void AquariumScene::PlaceFish() {
    SetUpBubbles(); // the emitter stands on the grid and is warmed up before any fish is placed
    ::PlaceFish(fish, terrain, {tankLeft, tankRight, tankTop, tankBottom, tankBack, tankFront}, random);
}

void AquariumScene::SetUpBubbles() {
    // The emitter stands below the middle of the floor grid's front row, the
    // point (W / 2, 0); without a grid, below the origin.
    const FloorPoint g = terrain.PointOrOrigin(static_cast<int>(tankRight - tankLeft) / 2, 0);
    emitterX = g.x;
    emitterY = tankBottom - g.y - 5;
    emitterZ = g.z + tankBack;
    SetUpBubbleStream(particles, BubbleDrawCount(AquariumSettings.QIPAONUM));
}

void AquariumScene::DrawFishPass() {
    DrawFishPass(fishRenderer.StartPass(false, nullptr), false);
}

void AquariumScene::DrawFishPass(FishGl& calls, bool laterFishUnlit) {
    KindRange ranges[kKindCount];
    const int total = LayOutKinds(AquariumSettings.Fish, ranges);

    // Each fish ends in white, so every fish after the first starts from
    // white; under full light in clear water such a fish is lit to exactly
    // white whatever its normals, and drawn unlit it has the same colour
    // (the identity runs measure it byte-exact) while the renderer spares
    // the lighting of every vertex. The first fish takes the colour the last
    // frame left and is always lit.
    bool unlit = false;
    for (int i = 0; i < total; ++i) {
        CFish& f = fish[i];
        if (laterFishUnlit && i == 1) {
            glDisable(GL_LIGHTING);
            unlit = true;
        }
        glPushMatrix();
        glTranslatef(f.posX, f.posY, f.posZ);
        fishRenderer.PlaceNextFish(f.posX, f.posY, f.posZ);
        for (int k = 0; k < kKindCount; ++k) {
            if (i < ranges[k].first || i >= ranges[k].first + ranges[k].count)
                continue;
            glBindTexture(GL_TEXTURE_2D, glObjects->kindTextures[k].Name());
            if (i == ranges[k].first)
                f.ResetSize();
            f.Draw(k, calls); // animates, moves and draws the fish
        }
        glPopMatrix();
        FollowFood(f, flakes);
        NudgeFood(f, flakes);
        AvoidFish(fish, i);
        RecordFishPosition(f.posX, f.posY, f.posZ, i);
    }
    if (unlit)
        glEnable(GL_LIGHTING);
    fishRenderer.EndPass();
    SeparateFish(fish, fishSnapshot, total);
}

void AquariumScene::RecordFishPosition(float x, float y, float z, int slot) {
    fishSnapshot[slot] = {x, y, z};
}
