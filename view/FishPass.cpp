// The scene's population set-up and its pass over the fish on screen. The
// steps themselves belong to the fish (placement, steering, food) and to the
// bubbles; the scene hands each the parts of the tank it needs.
#include "view/AquariumScene.h"

#include "effects/BubbleSetup.h"
#include "fish/Avoidance.h"
#include "fish/Feeding.h"
#include "fish/FishGl.h"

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
    KindRange ranges[kKindCount];
    const int total = LayOutKinds(AquariumSettings.Fish, ranges);
    // Each fish's strips go to GL as client arrays with the cheaper paths on.
    // A table put in by a test (a recorder) is left alone.
    if (fishGl.Vertex == kOpenGlFishCalls.Vertex || fishGl.Vertex == kBatchedFishCalls.Vertex)
        fishGl = frameCutsOn ? kBatchedFishCalls : kOpenGlFishCalls;

    // Under full light a fish drawn in white is lit to exactly white whatever
    // its normals (see LitColourIsWhite): drawn unlit it has the same colour,
    // and the renderer spares the lighting of every vertex. Each fish ends
    // in white; the first one takes the colour the last frame left.
    const bool litPass = frameCutsOn && glIsEnabled(GL_LIGHTING);
    bool unlit = false;
    for (int i = 0; i < total; ++i) {
        CFish& f = fish[i];
        const bool white = litPass && LitColourIsWhite();
        if (white != unlit) {
            white ? glDisable(GL_LIGHTING) : glEnable(GL_LIGHTING);
            unlit = white;
        }
        glPushMatrix();
        glTranslatef(f.posX, f.posY, f.posZ);
        for (int k = 0; k < kKindCount; ++k) {
            if (i < ranges[k].first || i >= ranges[k].first + ranges[k].count)
                continue;
            glBindTexture(GL_TEXTURE_2D, glObjects->kindTextures[k].Name());
            if (i == ranges[k].first)
                f.ResetSize();
            f.Draw(k); // animates, moves and draws the fish
        }
        glPopMatrix();
        FollowFood(f, flakes);
        NudgeFood(f, flakes);
        AvoidFish(fish, i);
        RecordFishPosition(f.posX, f.posY, f.posZ, i);
    }
    if (unlit)
        glEnable(GL_LIGHTING);
    SeparateFish(fish, fishSnapshot, total);
}

void AquariumScene::RecordFishPosition(float x, float y, float z, int slot) {
    fishSnapshot[slot] = {x, y, z};
}
