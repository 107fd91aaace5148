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
#include "fish/FloorGrid.h"
#include "fish/Population.h"
#include "settings/AquariumSettings.h"

#include <string>

class AquariumScene {
public:
    // Start-up with the GL context current, the screen size known: outline
    // font, GL state, textures, settings, population, bubbles, flakes, fog.
    // Returns false when it stopped early: the temporary-directory probe
    // failed, or a built-in asset could not be extracted (assets/AssetFile.h).
    bool Startup(int screenW, int screenH);
    // Releases every texture and display list the scene made, each through
    // its owner; the context must still be current. Safe to run twice.
    void Shutdown();

    // Start-up steps on their own, for tools that need only part of the
    // scene (the kind sheet of the snapshot tool needs GL state and textures).
    void SetInitialGlState(); // depth, light 1, colour material, blending
    // The pictures, each extracted, loaded and deleted; false when one could not be extracted.
    bool LoadBackgroundTexture(); // "BackGround0"
    bool LoadKindTextures();      // "fish0".."fish14"
    void SetUpFog();              // exponential white fog

    // One complete picture. The caller presents it (swap) after it returns.
    void DrawFrame();
    // Drops a new food flake into the first free slot every 501st frame.
    void DropFlake();
    // Sets the bound built-in picture's minifying filter for the current
    // camera: plain linear where that samples the same texels as the mipmaps.
    void ChooseBackgroundFilter();
    // True when the lit colour of a surface drawn now is white in every
    // channel: full light and a white current colour.
    bool LitColourIsWhite();

    // --- fish population and frame pass ------------------------------------
    void PlaceFish(); // first runs SetUpBubbles, then places the fish
    // Emitter position from the floor grid, the 1000 particles and their
    // warm-up run.
    void SetUpBubbles();
    // Every fish on screen: drawn as its kind, then steered towards food and
    // away from the others.
    void DrawFishPass();
    void RecordFishPosition(float x, float y, float z, int w, int slot);

    // --- overlay -----------------------------------------------------------
    void BuildOutlineFont();
    void ReleaseOutlineFont(); // deletes the 256 glyph lists
    void DrawOverlayText(const char* format, ...);
    void DrawOverlay();

    // --- members of the aquarium window that the frame reads ---------------
    CBubbleEmitter particles;
    CTerrain terrain;
    CFish fish[kFishSlots];
    CFoodFlake flakes[kFlakeSlots];
    bool overlayVisible = true;

    float tankLeft = -90, tankRight = 90, tankTop = 30, tankBottom = -22, tankBack = -50, tankFront = 0;
    unsigned int backgroundTexture = 0;
    int backgroundSize[2] = {};    // its full-size level, read back on the first frame
    int backgroundMinFilter = 0;   // the minifying filter last set on it
    int framesDrawn = 0;           // counted up to 2, the first memory trim
    bool overlayWasVisible = true; // the overlay showed in the last frame
    unsigned int kindTextures[kKindCount] = {};
    int screenWidth = 1680, screenHeight = 1050;
    int viewportX = 0, viewportY = 0; // where the frame's pixels start in the drawable (from its bottom left)
    float cameraZoom = -5.0f;
    float emitterX = 0, emitterY = 0, emitterZ = 0;
    FishSnapshotRecord fishSnapshot[kFishSlots] = {};
};

// Camera and colour-cycle state of the frame (process-wide).
extern float cameraX;
extern bool cameraXRising;
extern bool cameraZoomRising;
extern float colourPhase;
extern bool colourPhaseStarted; // colourPhase was taken from "LOCKFORE ROT"
extern int flakeDropCounter;
// Cheaper ways to draw the same picture (fog left off in clear water, plain
// linear sampling of the magnified background, glyphs built when first
// drawn). Every frame is identical either way; false draws the plain path,
// which the identity test and the benchmark compare against.
extern bool frameCutsOn;

// The light's ambient and diffuse arrays; the frame rewrites their first three components.
extern float lightAmbient[4];
extern float lightDiffuse[4];

// Overlay state.
extern unsigned int fontListBase;
extern int overlayFrames;
