// Placeholder until the settings module lands: defines the shared values.
#include "settings/AquariumSettings.h"

AquariumSettingsBlock AquariumSettings{};
std::int32_t CurrentViewLeftRight = 0;
std::int32_t CurrentViewNearFar = 0;
float LightCyclePhase = 0.0f;
bool customMusicOn = true;
bool customBackgroundOn = false;
int PlayingRow = -1;
unsigned int currentPicture = 0;

std::string GetStorageDirectory() {
    return "/tmp/";
}
std::string GetSettingsFilePath() {
    return GetStorageDirectory() + "VornaSet.ini";
}
void LoadAquariumSettings() {}
void ApplyAquariumSettings(const AquariumSettingsBlock&) {}
void ApplyFishCounts(const std::int32_t*) {}
