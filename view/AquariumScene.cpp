// The scene's start-up sequence: GL state, the built-in pictures, the
// settings, the population with its bubble stream, the food flakes and fog.
// It runs once, with the rendering context current and the screen size
// known, before the first frame.
#include "view/AquariumScene.h"

#include "assets/AssetStore.h"
#include "assets/TextureLoader.h"
#include "platform/MessageBox.h"
#include "platform/TempPath.h"

#include <GL/gl.h>
#include <string>

float lightAmbient[4] = {1, 1, 1, 1};
float lightDiffuse[4] = {1, 1, 1, 1};

namespace {
// Extracts one picture into dir, loads it with the given loader and deletes
// both of its files again, the ".ad" file first.
void LoadAssetPicture(int id, const std::string& dir, const std::string& name,
                      void (*load)(const std::string&, unsigned int*), unsigned int* texture) {
    ExtractAsset(id, dir, name);
    load(dir + name + ".bmp", texture);
    DeleteAssetFile(dir + name + ".ad");
    DeleteAssetFile(dir + name + ".bmp");
}
} // namespace

bool AquariumScene::Startup(int screenW, int screenH) {
    BuildOutlineFont();
    SetInitialGlState();
    const std::string dir = GetStorageDirectory(); // where the assets are extracted

    screenWidth = screenW; // the frame uses the screen size, never the window's
    screenHeight = screenH;
    tankLeft = -90, tankRight = 90, tankTop = 30, tankBottom = -22, tankBack = -50, tankFront = 0;

    if (!ProbeTempPath()) {
        ShowMessageBox("Error Find TempPath.", "ERROR");
        return false;
    }
    LoadBackgroundTexture(dir);
    LoadKindTextures(dir);
    LoadAquariumSettings(); // the population and the bubbles read the block while being built

    terrain.BuildFloorGrid(static_cast<int>(tankRight - tankLeft), static_cast<int>(-tankBack), 1);
    terrain.LoadTextures();
    PlaceFish();
    for (CFoodFlake& flake : flakes)
        flake.Reset();
    SetUpFog();
    return true;
}

void AquariumScene::SetInitialGlState() {
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(1, 1, 1, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glLightfv(GL_LIGHT1, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, lightDiffuse);
    const float lightPosition[4] = {1000, -1000, 1000, 1};
    glLightfv(GL_LIGHT1, GL_POSITION, lightPosition);
    glEnable(GL_LIGHT1);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(1, 1, 1, 1);
    glEnable(GL_BLEND);
}

void AquariumScene::LoadBackgroundTexture(const std::string& dir) {
    LoadAssetPicture(154, dir, "BackGround0", LoadColorKeyedTexture, &backgroundTexture);
}

void AquariumScene::LoadKindTextures(const std::string& dir) {
    for (int k = 0; k < kKindCount; ++k)
        LoadAssetPicture(10000 + k, dir, "fish" + std::to_string(k), LoadBitmapTexture, &kindTextures[k]);
}

void AquariumScene::SetUpFog() {
    glFogi(GL_FOG_MODE, GL_EXP);
    const float fogColour[4] = {1, 1, 1, 1};
    glFogfv(GL_FOG_COLOR, fogColour);
    glFogf(GL_FOG_DENSITY, 0.5f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glFogf(GL_FOG_START, -10);
    glFogf(GL_FOG_END, 100);
    glEnable(GL_FOG);
}

// Textures and lists live for the whole run. At teardown each owner deletes
// its own, in the reverse order of start-up, before the context goes.
void AquariumScene::Shutdown() {
    for (CFoodFlake& flake : flakes)
        flake.ReleaseList();
    particles.ReleaseTexture();
    terrain.ReleaseTextures();
    glDeleteTextures(kKindCount, kindTextures);
    for (unsigned int& t : kindTextures)
        t = 0;
    glDeleteTextures(1, &backgroundTexture);
    backgroundTexture = 0;
    ReleaseOutlineFont();
}
