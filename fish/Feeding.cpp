// Placeholder: food attraction.
#include "view/AquariumScene.h"

void AquariumScene::FollowFood(int) {}
void AquariumScene::NudgeFood(int) {}
float AquariumScene::FlakeAngle(int) const {
    return 0.0f;
}
float AquariumScene::FoodBearing(int, int) const {
    return 0.0f;
}
