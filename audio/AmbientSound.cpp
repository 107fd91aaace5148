// The ambient loop and the tick's decision when to start and stop it.
#include "audio/AmbientSound.h"

#include "assets/AssetFile.h"
#include "assets/AssetStore.h"
#include "audio/AudioDevice.h"
#include "audio/SoundPlayer.h"
#include "settings/AquariumSettings.h"

#include <algorithm>
#include <cstdint>
#include <string>

bool ambientRestartPending = true;

bool StartAmbientSound() {
    return UseAsset(kAssetMusic, "Music", [](const std::string& sound) {
        SetAmbientVolume(AquariumSettings.YINLIANG);
        PlaySoundFile(sound, true); // the sound is in memory before the file goes
    });
}

// YINLIANG is an attenuation; out-of-range values from the file are clamped.
void SetAmbientVolume(std::int32_t attenuation) {
    const auto level = std::uint16_t(65535 - std::clamp<std::int32_t>(attenuation, 0, 65535));
    SetDeviceVolume(level, level);
}

void TickAmbientSound() {
    WatchAudioDevice(); // a sound server that went away and came back is heard again
    if (customMusicOn) {
        ambientRestartPending = true;
        StopSound();
    } else if (ambientRestartPending) {
        StartAmbientSound();
        ambientRestartPending = false;
    }
}
