// Placeholder: the start-up sequence.
#include "view/AquariumScene.h"

#include <GL/gl.h>

float lightAmbient[4] = {1, 1, 1, 1};
float lightDiffuse[4] = {1, 1, 1, 1};

bool AquariumScene::Startup(int screenW, int screenH) {
    screenWidth = screenW;
    screenHeight = screenH;
    glClearColor(1, 1, 1, 0.5f);
    return true;
}
void AquariumScene::Shutdown() {}
