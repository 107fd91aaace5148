// The program's simple sound player: one sound at a time, played in the
// background, once or looped, until the next call replaces or stops it.
// The whole file is decoded into memory before it plays, so the file may be
// deleted as soon as the call returns.
#pragma once

#include <string>

// Stops the current sound and plays the WAVE file at path. A file that cannot
// be read or decoded, or a missing sound output, gives silence: false.
bool PlaySoundFile(const std::string& path, bool loop);
// Stops the current sound, if any.
void StopSound();
// True while the player's sound is playing.
bool SoundPlaying();
