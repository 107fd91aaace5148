// Placeholder: steering between fish.
#include "view/AquariumScene.h"

void AquariumScene::AvoidFish(int) {}
void AquariumScene::SeparateFish() {}
