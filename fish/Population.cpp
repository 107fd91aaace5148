// Placeholder: placement and the frame pass over the fish.
#include "view/AquariumScene.h"

void AquariumScene::PlaceFish() {}
void AquariumScene::DrawFishPass() {}
void AquariumScene::RecordFishPosition(float x, float y, float z, int w, int slot) {
    fishSnapshot[slot] = {x, y, z, w, 0};
}
