// Everything a frame draws, owned in one object with no window and no Qt in
// it. The aquarium window owns one and forwards to it; the tests, the
// benchmark and the snapshot tool drive one headless in an OSMesa context.
//
// Implementation files:
//   AquariumScene.cpp   start-up sequence (GL state, textures, settings, population)
//   FishPass.cpp        population set-up and the frame pass over the fish
//   DrawFrame.cpp       the frame, camera sweep, colour effect, flake drop
//   OverlayText.cpp     the outline font and the overlay text
// The steps of the fish pass live with the fish (fish/Population.h,
// fish/Avoidance.h, fish/Feeding.h) and the bubbles (effects/BubbleSetup.h).
#pragma once

#include "effects/CFoodFlake.h"
#include "effects/CParticleSystem.h"
#include "fish/CFish.h"
#include "fish/FishRenderer.h"
#include "fish/FloorGrid.h"
#include "fish/Population.h"
#include "platform/GlNames.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"
#include "view/FramePlan.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OutlineFont; // view/OverlayText.cpp
struct SharedInputs;

// The overlay's title and hints, UTF-8; the fourth line, the maker's web
// address, is the same everywhere.
struct OverlayTexts {
    std::string title, rightClickHint, escapeHint;
    // The language they are written in ("ru", "ja", "zh_CN"; "" for the
    // locale's): characters the overlay's font lacks are drawn from a font
    // fontconfig prefers for it.
    std::string language;
};
// The texts in the language of the catalogue behind UiText (English without one).
OverlayTexts TranslatedOverlayTexts();

// The textures and glyph lists a scene draws with. Scenes whose GL contexts
// share objects use one set: the first scene makes it, later ones take it at
// start-up, and the last one to let go deletes every name in it.
struct SceneGlObjects {
    SceneGlObjects();
    ~SceneGlObjects();
    SceneGlObjects(const SceneGlObjects&) = delete;
    SceneGlObjects& operator=(const SceneGlObjects&) = delete;
    // Deletes every texture and list; the context must be current.
    void Release();
    void ReleaseFont(); // deletes the glyph lists

    GlTexture backgroundTexture;
    int backgroundSize[2] = {};  // its full-size level, taken when it is loaded
    int backgroundMinFilter = 0; // the minifying filter last set on it
    GlTexture kindTextures[kKindCount];
    std::unique_ptr<OutlineFont> font; // the overlay's glyph lists and the fonts they come from
};

class AquariumScene {
public:
    // Without ownSeed, the first tank: it draws from the process's generator,
    // as every run did, and it loads the settings and is the first to publish
    // the camera position and colour phase for the dialogs. With it, a further tank: it
    // draws from a generator of its own started at ownSeed. TankGenerator
    // (view/TankGenerator.h) chooses.
    explicit AquariumScene(std::optional<std::uint32_t> ownSeed = std::nullopt);
    AquariumScene(const AquariumScene&) = delete;
    AquariumScene& operator=(const AquariumScene&) = delete;
    ~AquariumScene();

    // Start-up with the GL context current, the screen size known: outline
    // font, GL state, textures, settings, population, bubbles, flakes, fog.
    // With sharesWith (a started scene whose context shares objects with the
    // current one), its textures and glyph lists are used instead of making
    // new ones. Returns false when it stopped early: the temporary-directory
    // probe failed, or a built-in asset could not be extracted
    // (assets/AssetFile.h).
    bool Startup(int screenW, int screenH, const AquariumScene* sharesWith = nullptr);
    // Releases every texture and display list the scene made, each through
    // its owner (shared ones only when no other scene holds them); the
    // context must still be current. Safe to run twice.
    void Shutdown();
    // True for the first tank (the process's generator).
    bool IsFirst() const { return random.IsProcessGenerator(); }

    // Start-up steps on their own, for tools that need only part of the
    // scene (the kind sheet of the snapshot tool needs GL state and textures).
    void SetInitialGlState(); // depth, light 1, colour material, blending
    // The pictures, each extracted, loaded and deleted; false when one could not be extracted.
    bool LoadBackgroundTexture(); // "BackGround0"
    bool LoadKindTextures();      // "fish0".."fish14"
    void SetUpFog();              // exponential white fog

    // One complete picture. The caller presents it (swap) after it returns.
    void DrawFrame();
    // Light level and fog density as the plan gives them.
    void SetLightAndFog(const FramePlan& plan);
    // Drops a new food flake into the first free slot every 501st frame.
    void DropFlake();
    // Sets the bound built-in picture's minifying filter the plan chose
    // (plain linear where that samples the same texels as the mipmaps),
    // making the mipmaps the first time they are needed.
    void ChooseBackgroundFilter(const FramePlan& plan);

    // --- fish population and frame pass ------------------------------------
    void PlaceFish(); // first runs SetUpBubbles, then places the fish
    // Emitter position from the floor grid, the 1000 particles and their
    // warm-up run.
    void SetUpBubbles();
    // Every fish on screen: drawn as its kind through calls (one of the fish
    // renderer's, or a test's), then steered towards food and away from the
    // others. laterFishUnlit: every fish but the first drawn unlit (the plan
    // says when that is the same colour).
    void DrawFishPass(FishGl& calls, bool laterFishUnlit);
    // The plain pass: OpenGL's own calls, every fish lit.
    void DrawFishPass();
    void RecordFishPosition(float x, float y, float z, int slot);

    // --- overlay -----------------------------------------------------------
    void BuildOutlineFont();
    // printf-style; the formatted text is UTF-8 (bytes that are not draw nothing).
    void DrawOverlayText(const char* format, ...);
    void DrawOverlay();
    // First of the 256 lists of the Windows-1252 characters (code 255 and the
    // control codes empty); 0: none. Other characters have lists of their own.
    unsigned int FontListBase() const;
    // The list that draws a character, building it first if need be; 0 when
    // no installed font has a glyph for it (or there is no font). The
    // context must be current.
    unsigned int GlyphList(char32_t codePoint);

private:
    explicit AquariumScene(std::unique_ptr<RandomGenerator> own); // null: the process's generator
    std::unique_ptr<RandomGenerator> ownRandom;                   // a further tank's generator

public:
    // The generator every random draw of this scene comes from. The members
    // below that draw keep it, so it is declared before them.
    RandomGenerator& random;
    // This tank publishes its camera position and colour phase
    // (CurrentViewLeftRight, CurrentViewNearFar, LightCyclePhase), which the
    // aquarium dialog shows and saves. One tank does at a time: the first
    // from the start; when it goes, the tank set hands it on
    // (view/ViewPublisher.h).
    bool publishesView = random.IsProcessGenerator();

    // --- the tank ----------------------------------------------------------
    CBubbleEmitter particles;
    CTerrain terrain;
    std::array<CFish, kFishSlots> fish;
    std::array<CFoodFlake, kFlakeSlots> flakes;
    FishRenderer fishRenderer; // this tank's way to GL for its fish, with the batch's arrays
    bool overlayVisible = true;
    OverlayTexts overlayTexts = TranslatedOverlayTexts(); // set again before Startup to show others

    float tankLeft = -90, tankRight = 90, tankTop = 30, tankBottom = -22, tankBack = -50, tankFront = 0;
    std::shared_ptr<SceneGlObjects> glObjects;
    int framesDrawn = 0;           // counted up to 2, the first memory trim
    bool overlayWasVisible = true; // the overlay showed in the last frame
    int screenWidth = 1680, screenHeight = 1050;
    int viewportX = 0, viewportY = 0; // where the frame's pixels start in the drawable (from its bottom left)
    // The caller cleared the whole drawable's depth before this frame, as
    // one window drawing several tanks behind a scissor does: a clear
    // behind a scissor costs the renderer a pass over the pixels, a whole
    // one next to nothing.
    bool depthClearedByCaller = false;
    float cameraZoom = -5.0f;
    float emitterX = 0, emitterY = 0, emitterZ = 0;
    FishSnapshotRecord fishSnapshot[kFishSlots] = {};

    // --- frame state carried from one frame to the next --------------------
    float cameraX = 0.0f;
    bool cameraXRising = true;
    bool cameraZoomRising = false;
    float colourPhase = 0.0f;
    bool colourPhaseStarted = false; // colourPhase was taken from "LOCKFORE ROT"
    int flakeDropCounter = 0;
    int overlayFrames = 0;
    // The light's ambient and diffuse arrays; the frame rewrites their first three components.
    float lightAmbient[4] = {1, 1, 1, 1};
    float lightDiffuse[4] = {1, 1, 1, 1};

    // The slideshow's switch and picture and the hand-set camera, as the
    // tank set gathered them for this tick (view/SharedInputs.h); null: the
    // frame gathers them itself.
    const SharedInputs* sharedInputs = nullptr;

    // The cheaper ways of drawing this scene may take (see FrameOptions);
    // FrameOptions::Plain() is the plain path the identity runs and the
    // benchmark compare against. Set before Startup.
    FrameOptions options;
};
