// The simple sound player on its own reserved SDL_mixer channel, so that
// other sounds never take its place.
#include "audio/SoundPlayer.h"

#include "audio/AudioDevice.h"

#include <SDL2/SDL_mixer.h>

namespace {

constexpr int kChannel = 0;
Mix_Chunk* current = nullptr;
bool looping = false;

// The output came back after it went away: a loop goes on (a sound played
// once is over).
void PlayAgain() {
    if (current == nullptr || !looping)
        return;
    Mix_ReserveChannels(kChannel + 1);
    Mix_PlayChannel(kChannel, current, -1);
}

} // namespace

bool PlaySoundFile(const std::string& path, bool loop) {
    StopSound();
    if (!OpenAudioDevice())
        return false;
    OnAudioDeviceReopened(PlayAgain);
    looping = loop;
    Mix_ReserveChannels(kChannel + 1);
    current = Mix_LoadWAV(path.c_str());
    if (!current)
        return false;
    if (Mix_PlayChannel(kChannel, current, loop ? -1 : 0) != kChannel) {
        StopSound();
        return false;
    }
    return true;
}

void StopSound() {
    if (!current)
        return;
    Mix_HaltChannel(kChannel);
    Mix_FreeChunk(current);
    current = nullptr;
}

bool SoundPlaying() {
    return current && Mix_Playing(kChannel) != 0;
}
