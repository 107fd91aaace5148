// The scene's start-up sequence: GL state, the built-in pictures, the
// settings, the population with its bubble stream, the food flakes and fog.
// It runs once, with the rendering context current and the screen size
// known, before the first frame.
#include "view/AquariumScene.h"

#include "assets/AssetFile.h"
#include "assets/AssetStore.h"
#include "assets/AssetTexture.h"
#include "assets/PicturePrefetch.h"
#include "assets/TextureLoader.h"
#include "platform/MessageBox.h"
#include "platform/TempPath.h"
#include "platform/UiText.h"

#include <GL/gl.h>
#include <malloc.h>
#include <string>
#include <utility>

namespace {
// Records made one after another from the same generator, the first first,
// as the elements of a plain array are constructed.
template <class T, std::size_t... I>
std::array<T, sizeof...(I)> MakeEach(RandomGenerator& random, std::index_sequence<I...>) {
    return {{((void)I, T(random))...}};
}
} // namespace

AquariumScene::AquariumScene(std::optional<std::uint32_t> ownSeed)
    : AquariumScene(ownSeed ? std::make_unique<RandomGenerator>(*ownSeed) : nullptr) {}

// The fish records make their start draws here, slot 0 first.
AquariumScene::AquariumScene(std::unique_ptr<RandomGenerator> own)
    : ownRandom(std::move(own)), random(ownRandom ? *ownRandom : ProcessRandom()), particles(random),
      fish(MakeEach<CFish>(random, std::make_index_sequence<kFishSlots>())),
      flakes(MakeEach<CFoodFlake>(random, std::make_index_sequence<kFlakeSlots>())),
      glObjects(std::make_shared<SceneGlObjects>()) {}

AquariumScene::~AquariumScene() = default;

bool AquariumScene::Startup(int screenW, int screenH, const AquariumScene* sharesWith) {
    if (sharesWith)
        glObjects = sharesWith->glObjects;
    else
        BuildOutlineFont();
    SetInitialGlState();

    screenWidth = screenW; // the frame uses the screen size, never the window's
    screenHeight = screenH;
    tankLeft = -90, tankRight = 90, tankTop = 30, tankBottom = -22, tankBack = -50, tankFront = 0;

    if (!ProbeTempPath()) {
        ShowMessageBox(UiText("MessageBox", "Error Find TempPath."), UiText("MessageBox", "ERROR"));
        return false;
    }
    // Start-up cannot go on without its pictures: the first one that cannot
    // be extracted ends it (the failure is reported where it happened).
    const int failuresBefore = AssetFailures();
    if (!sharesWith && (!LoadBackgroundTexture() || !LoadKindTextures()))
        return false;
    // The settings are the program's, shared by every tank: the first one
    // loads them. The population and the bubbles read the block while being built.
    if (IsFirst())
        LoadAquariumSettings();

    terrain.BuildFloorGrid(static_cast<int>(tankRight - tankLeft), static_cast<int>(-tankBack), 1);
    // Nothing draws the floor's three pictures: with the cheaper paths on
    // they are never loaded, which spares the start-up their decoding and
    // the run about 11 MiB of texture memory.
    if (!options.skipFloorTextures)
        terrain.LoadTextures();
    PlaceFish();
    terrain.ReleaseFloorGrid(); // the fish and the emitter stand; nothing reads it again
    for (CFoodFlake& flake : flakes)
        flake.Reset();
    SetUpFog();
    // Start-up frees megabytes of decoding buffers that the allocator would
    // otherwise keep for the whole run.
    if (options.trimMemory)
        malloc_trim(0);
    return AssetFailures() == failuresBefore;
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

bool AquariumScene::LoadKindTextures() {
    for (int k = 0; k < kKindCount; ++k) {
        BitmapImage picture;
        unsigned int made = 0;
        if (TakePrefetchedKindPicture(k, picture)) { // read ahead on a worker in the windowed program
            LoadBitmapImageTexture(picture, &made);
            glObjects->kindTextures[k].Reset(made);
            continue;
        }
        const bool extracted =
            LoadAssetTexture(kAssetFishBase + k, "fish" + std::to_string(k), AssetLoader::Bitmap, &made);
        glObjects->kindTextures[k].Reset(made);
        if (!extracted)
            return false;
    }
    return true;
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
    // Pictures and glyphs another scene still draws with stay.
    if (glObjects.use_count() == 1)
        glObjects->Release();
    glObjects = std::make_shared<SceneGlObjects>();
}

void SceneGlObjects::Release() {
    for (GlTexture& t : kindTextures)
        t.Reset();
    backgroundTexture.Reset();
    backgroundSize[0] = backgroundSize[1] = 0;
    backgroundMinFilter = 0;
    ReleaseFont();
}
