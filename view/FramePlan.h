// The frame's choices as one value: computed once per frame from the
// settings, the camera and the scene's options before any GL call, then
// followed step by step by AquariumScene::DrawFrame. Nothing here touches GL,
// so the choices are tested as a table without a context.
#pragma once

#include <cstdint>

// The cheaper ways a scene may draw, each on its own. Plain() turns every
// one off: the reference the identity runs compare against
// (tests/unit/FrameIdentityTest.cpp, vornarium-snapshot --compare). Measured
// there: the covered clear, fog off in clear water, the linear filter and the
// replaced white surfaces give the plain frames byte for byte; the batched
// fish and the picture drawn first differ by a step of 1 on a few pixels in
// a frame now and then, far inside the rule (PSNR >= 60 dB, <= 0.01 % of the
// pixels).
struct FrameOptions {
    // --- frame choices (PlanFrame) ---
    bool skipCoveredColourClear = true; // no colour clear where the built-in picture covers the screen
    bool backdropFirst = true;          // the built-in picture as the first surface, without depth test
    bool replaceWhenWhite = true;       // a white surface under full light in clear water drawn as its texels
    bool fogOffInClearWater = true;     // fog switched off where its density is 0
    bool batchFish = true; // the body model's vertices as client arrays, fish outside the view skipped
    bool linearWhenFullSize = true; // plain linear sampling where the mipmaps would pick the full-size level
    // --- start-up and memory (read by the scene's start-up, never by the frame) ---
    bool lazyGlyphs = true;        // each overlay glyph built when first drawn
    bool lazyMipmaps = true;       // the background's smaller levels made when a frame first needs them
    bool backgroundCache = true;   // the resampled background kept in the cache directory
    bool skipFloorTextures = true; // the floor's pictures, which nothing draws, never loaded
    bool trimMemory = true;        // freed working memory handed back to the system

    static FrameOptions Plain() {
        return {false, false, false, false, false, false, false, false, false, false, false};
    }
};

// What the frame reads to plan itself.
struct FrameInputs {
    int screenW = 1680, screenH = 1050;
    float eyeX = 0, eyeZ = -8;            // the eye after this frame's camera update
    float tankLeft = -90, tankRight = 90; // the built-in picture's quad spans them
    std::int32_t background = 0;          // "BACKGROUND": 0 is the built-in picture
    std::int32_t showTerra = 1;           // the built-in picture is shown at all
    bool userPicture = false;             // the slideshow shows the user's picture instead
    std::int32_t lightLevel = 0;          // "LIGHTQIANGDU": 0 full light, 100 black
    std::int32_t fogLevel = 25;           // "FOGNONGDU": 25 clear water, 0 densest
    bool tintGiven = true;                // the built-in picture has a tint of its own this frame
    bool tintWhite = true;                // and that tint is exactly white
    bool depthClearedByCaller = false;
    int backgroundW = 0, backgroundH = 0; // the built-in picture's full-size level; 0: not known yet
};

enum class Backdrop : std::uint8_t {
    None,         // the clear colour shows
    UserPicture,  // the slideshow's picture, before the fish
    BuiltInFirst, // the built-in picture first, without depth test
    BuiltInAfter, // the built-in picture after the fish, with depth test
};

struct FramePlan {
    bool clearColour = true, clearDepth = true;
    float lightLevel = 1; // the light's ambient and diffuse value, 0..1 (0 black)
    float fogDensity = 0; // exponential fog density
    bool fog = true;      // fog enabled for the fish and the pictures
    Backdrop backdrop = Backdrop::BuiltInAfter;
    bool backdropReplace = false; // the built-in picture drawn as its texels (GL_REPLACE)
    bool backdropLinear = false;  // plain linear minifying on the built-in picture
    bool fishBatched = false;
    // Every fish but the first drawn unlit (each fish ends in white, so the
    // next one starts from white; the first takes what the last frame left).
    bool laterFishUnlit = false;
    bool operator==(const FramePlan&) const = default;
};

FramePlan PlanFrame(const FrameInputs& in, const FrameOptions& options);

// Clip coordinates from world coordinates (column-major, as GL keeps
// matrices) for the frame's projection and eye: the frustum of the screen
// size, the eye at (eyeX, 0, eyeZ) looking at (0, 0, lookAtZ).
void ClipFromWorld(int screenW, int screenH, float eyeX, float eyeZ, float lookAtZ, double out[16]);

// Texels of a w x h picture per screen pixel along the worse axis, for the
// built-in picture's quad at the back of the tank seen from the eye.
double BackdropTexelsPerPixel(const FrameInputs& in);

// True when the built-in picture's quad, with its mirrored sides, covers
// every pixel of the screen from the eye.
bool BackdropCoversScreen(const FrameInputs& in);

// The picture's quad at the back of the tank and where the eye looks.
inline constexpr float kBackdropZ = -95;
inline constexpr float kBuiltInBottom = -40, kBuiltInTop = 40;
inline constexpr float kUserPictureBottom = -38, kUserPictureTop = 39;
inline constexpr float kLookAtZ = -500;
