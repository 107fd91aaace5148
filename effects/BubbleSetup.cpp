// Placeholder: emitter placement and warm-up.
#include "view/AquariumScene.h"

void AquariumScene::SetUpBubbles() {}
