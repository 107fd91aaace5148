// Placeholder: the outline font and the overlay text.
#include "view/AquariumScene.h"

unsigned int fontListBase = 0;
int overlayFrames = 0;

void AquariumScene::BuildOutlineFont() {}
void AquariumScene::DrawOverlayText(const char*, ...) {}
void AquariumScene::DrawOverlay() {}
