// Placeholder: the frame.
#include "view/AquariumScene.h"

#include <GL/gl.h>

float cameraX = 0.0f;
bool cameraXRising = true;
bool cameraZoomRising = false;
float colourPhase = 0.0f;
bool colourPhaseStarted = false;
int flakeDropCounter = 0;

void AquariumScene::DrawFrame() {
    glViewport(0, 0, screenWidth, screenHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
}
