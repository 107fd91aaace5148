// The process-wide settings block and the values that the dialogs, the frame
// and the tick share. Plain data read directly by every reader: a new value
// takes effect the next time a reader looks.
#pragma once

#include "assets/KindCount.h"

#include <cstdint>
#include <string>

constexpr int kFishSlots = 50; // fish records in the tank

// Fields carry the names of their keys in section "Aquarium Settings" (blanks
// become underscores) and lie in the file's load order; every field is 32 bits.
struct AquariumSettingsBlock {
    std::int32_t Show_Water;
    std::int32_t Show_Light;
    std::int32_t Show_Terra;
    std::int32_t FRONT_GUDING;
    std::int32_t FRONTCOLOR; // 0x00BBGGRR
    std::int32_t FRONT_MANJIANBIAN;
    std::int32_t FRONT_COLOR1;
    std::int32_t FRONT_COLOR2;
    std::int32_t FRONT_AUTOJIANBIAN;
    std::int32_t CHECK_LOCKFORE;
    float LOCKFORE_ROT;
    std::int32_t BACK_GUDING;
    std::int32_t BACKCOLOR;
    std::int32_t BACK_MANJIANBIAN;
    std::int32_t BACK_COLOR1;
    std::int32_t BACK_COLOR2;
    std::int32_t BACK_AUTOJIANBIAN;
    std::int32_t CHECK_LOCKBACK;
    float LOCKBACK_ROT;
    std::int32_t YINLIANG;   // ambient attenuation: output level is 65535 - value
    std::int32_t QIPAONUM;   // bubble amount; the emitter draws 1000 - value
    std::int32_t BACKGROUND; // scene variant; 0 shows the built-in picture
    std::int32_t Fish[kKindCount];
    std::int32_t FOGNONGDU;    // 0..25
    std::int32_t LIGHTQIANGDU; // 0..100
    std::int32_t CHECK_VIEWS;  // non-zero: automatic camera sweep
    std::int32_t VIEWSLEFTRIGHT;
    std::int32_t VIEWSNEARFAR;
};
static_assert(sizeof(AquariumSettingsBlock) == (27 + kKindCount) * 4);

// The settings block, zero until the start-up load.
extern AquariumSettingsBlock AquariumSettings;

// The camera position in use: 0..7000 and 0..2000.
extern std::int32_t CurrentViewLeftRight;
extern std::int32_t CurrentViewNearFar;

// Phase of the automatic tint cycle as last advanced by the frame; the
// aquarium dialog saves it as "LOCKFORE ROT".
extern float LightCyclePhase;

// Published by the music playlist and the background slideshow.
extern bool customMusicOn;      // initial true
extern bool customBackgroundOn; // initial false
extern int currentPicture;      // texture of the slideshow picture shown now; 0 or -1: none

// The storage directory (the Windows directory of the original design) with a
// trailing "/", or "" when it cannot be made. The first failure of a run
// shows the "Error Find TempPath." message and sets storageErrorShown; later
// ones write one line on standard error at most.
std::string GetStorageDirectory();
extern bool storageErrorShown;
// The settings file, "VornaSet.ini" in the storage directory.
std::string GetSettingsFilePath();

// The start-up load of "Aquarium Settings" and "Fish Number" into the block,
// writing back missing keys. Called once before the scene is built.
void LoadAquariumSettings();
// Copies every field but Fish into the block.
void ApplyAquariumSettings(const AquariumSettingsBlock& values);
// Copies the 15 counts into Fish, a count above 50 becoming 50.
void ApplyFishCounts(const std::int32_t counts[kKindCount]);
