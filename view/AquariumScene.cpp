// Placeholder: the start-up sequence (only what the window and the settings need so far).
#include "view/AquariumScene.h"

#include "platform/MessageBox.h"
#include "platform/TempPath.h"

#include <GL/gl.h>

float lightAmbient[4] = {1, 1, 1, 1};
float lightDiffuse[4] = {1, 1, 1, 1};

bool AquariumScene::Startup(int screenW, int screenH) {
    glClearColor(1, 1, 1, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    GetStorageDirectory();
    screenWidth = screenW;
    screenHeight = screenH;
    if (!ProbeTempPath()) {
        ShowMessageBox("Error Find TempPath.", "ERROR");
        return false;
    }
    LoadAquariumSettings();
    return true;
}
void AquariumScene::Shutdown() {}
