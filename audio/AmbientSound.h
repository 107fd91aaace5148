// The built-in ambient sound: the embedded "Music" asset looped while the
// user's own music is off, at the level of the YINLIANG setting.
#pragma once

#include <cstdint>

// Set while the ambient sound must start again on the next tick that finds
// the user's own music off; true at start-up.
extern bool ambientRestartPending;

// Extracts "Music", sets the device level to 65535 - YINLIANG on both
// channels, loops the sound and deletes both extracted files. False when the
// sound could not be extracted (reported as assets/AssetFile.h says).
bool StartAmbientSound();

// Sets the device-wide level to 65535 - attenuation on both channels (the
// YINLIANG rule: 0 is loudest); a playing sound changes at once. Values
// outside 0..65535 are clamped.
void SetAmbientVolume(std::int32_t attenuation);

// The frame tick's sound step: stops the ambient sound while customMusicOn
// is set, and starts it once on the first tick after it is cleared. It also
// watches the output, which it opens again when it went away.
void TickAmbientSound();
