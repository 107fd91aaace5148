// The process-wide settings block and shared values, the storage directory
// and the two ways the dialogs push new values into the block.
#include "settings/AquariumSettings.h"

#include "platform/MessageBox.h"
#include "platform/StorageNotice.h"
#include "platform/StoragePaths.h"
#include "platform/UiText.h"
#include "settings/SettingsTable.h"

#include <algorithm>
#include <cstdio>

AquariumSettingsBlock AquariumSettings{};
std::int32_t CurrentViewLeftRight = 0;
std::int32_t CurrentViewNearFar = 0;
float LightCyclePhase = 0.0f;
bool customMusicOn = true;
bool customBackgroundOn = false;
int currentPicture = 0;

bool storageErrorShown = false;

namespace {
std::string FindStorageDirectoryOrSay() {
    std::string directory = FindStorageDirectory();
    if (!directory.empty())
        return directory;
    // Every load and save looks the directory up again, some of them several
    // times a second: the box comes once per run, one line on standard error
    // says that it persists, and later failures stay quiet.
    static int quietFailures = 0;
    if (!storageErrorShown) {
        storageErrorShown = true;
        quietFailures = 0;
        StorageBoxShownElsewhere();
        ShowMessageBox(UiText("MessageBox", "Error Find TempPath."), UiText("MessageBox", "ERROR"));
    } else if (quietFailures++ == 0) {
        std::fprintf(stderr,
                     "vornarium: the storage directory still cannot be made; the current folder is used\n");
    }
    return directory;
}
} // namespace

std::string GetStorageDirectory() {
    return FindStorageDirectoryOrSay();
}

std::string GetSettingsFilePath() {
    return FindStorageDirectoryOrSay() + kSettingsFileName;
}

void ApplyAquariumSettings(const AquariumSettingsBlock& values) {
    std::int32_t fish[kKindCount];
    std::copy(std::begin(AquariumSettings.Fish), std::end(AquariumSettings.Fish), fish);
    AquariumSettings = values;
    std::copy(std::begin(fish), std::end(fish), AquariumSettings.Fish);
}

void ApplyFishCounts(const std::int32_t counts[kKindCount]) {
    for (int kind = 0; kind < kKindCount; ++kind)
        AquariumSettings.Fish[kind] = std::min(counts[kind], kFishSlots);
}
