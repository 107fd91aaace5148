// The ambient loop and the tick's decision when to start and stop it.
#include "audio/AmbientSound.h"

#include "assets/AssetStore.h"
#include "audio/AudioDevice.h"
#include "audio/SoundPlayer.h"
#include "settings/AquariumSettings.h"

#include <algorithm>
#include <cstdint>
#include <string>

bool ambientRestartPending = true;

void StartAmbientSound() {
    const std::string directory = GetStorageDirectory();
    if (directory.empty())
        return; // no storage directory: nowhere to extract to, stay silent
    ExtractAsset(kAssetMusic, directory, "Music");

    SetAmbientVolume(AquariumSettings.YINLIANG);
    PlaySoundFile(directory + "Music.wav", true);

    DeleteAssetFile(directory + "Music.ad");
    DeleteAssetFile(directory + "Music.wav");
}

// YINLIANG is an attenuation; out-of-range values from the file are clamped.
void SetAmbientVolume(std::int32_t attenuation) {
    const auto level = std::uint16_t(65535 - std::clamp<std::int32_t>(attenuation, 0, 65535));
    SetDeviceVolume(level, level);
}

void TickAmbientSound() {
    if (customMusicOn) {
        ambientRestartPending = true;
        StopSound();
    } else if (ambientRestartPending) {
        StartAmbientSound();
        ambientRestartPending = false;
    }
}
