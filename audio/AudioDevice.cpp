// Opens SDL's audio subsystem and SDL_mixer over it, and applies the
// device-wide level to the mixed output block by block.
#include "audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRate = 44100;
// 2048 frames is 46 ms of output buffered ahead. Shorter blocks let a change
// be heard sooner, but while software GL keeps both cores busy they starve
// the output: measured 147 dropouts in 16 s at 512 frames, 16 at 1024, 5 at
// 2048 (under heavy extra load). A stop or a level change takes effect at
// once in the mixer and is heard after at most this one block.
constexpr int kBlockFrames = 2048;

using Clock = std::chrono::steady_clock;

// Lost: it was open and went away; WatchAudioDevice opens it again.
enum class DeviceState { Closed, Open, Lost, Failed };
DeviceState state = DeviceState::Closed;
bool closeRegistered = false;

// The first try to open the output again after it went away, and the
// longest time between two tries.
constexpr Clock::duration kFirstRetry = std::chrono::milliseconds(250);
constexpr Clock::duration kLongestRetry = std::chrono::milliseconds(2000);
// SDL's id of the device SDL_mixer opened (SDL_mixer does not say it): SDL
// marks it stopped once it has lost its sound server, and goes on calling
// the mixer at the output's pace all the same.
SDL_AudioDeviceID deviceId = 0;
constexpr SDL_AudioDeviceID kHighestDeviceId = 16;
Clock::time_point nextRetry;
Clock::duration retryDelay = kFirstRetry;
std::vector<void (*)()> reopenedHandlers;

// Both levels in one word, left in the low half, read by the audio thread.
std::atomic<std::uint32_t> levels{0xFFFFFFFFu};
std::atomic<std::uint64_t> framesMixed{0};

void ApplyDeviceVolume(void*, Uint8* stream, int bytes) {
    framesMixed.fetch_add(std::uint64_t(bytes) / 4, std::memory_order_relaxed); // 16-bit stereo frames
    const std::uint32_t both = levels.load(std::memory_order_relaxed);
    if (both == 0xFFFFFFFFu)
        return;
    const std::int32_t gain[2] = {std::int32_t(both & 0xFFFF), std::int32_t(both >> 16)};
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int count = bytes / int(sizeof(Sint16));
    for (int i = 0; i < count; ++i)
        samples[i] = Sint16(samples[i] * gain[i & 1] / 65535);
}

// alsa-lib prints its own diagnostics when SDL probes a machine without a
// sound card; the program reports the outcome itself in one line.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Opens SDL's audio and SDL_mixer; false (with SDL's reason) when no output
// can be opened.
bool OpenOutput() {
    // The level is applied from the very first block: the mixer starts
    // playing inside the open call, so the post-mix step is set before it.
    framesMixed = 0;
    Mix_SetPostMix(ApplyDeviceVolume, nullptr);
    // Fixed format: SDL converts to whatever the hardware wants, so the level
    // is always applied to signed 16-bit stereo.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBlockFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The program opens no other device: the one playing is SDL_mixer's.
    deviceId = 0;
    for (SDL_AudioDeviceID id = 2; id <= kHighestDeviceId && deviceId == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            deviceId = id;
    return true;
}

void CloseOutput() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

bool OpenAudioDevice() {
    if (state == DeviceState::Lost)
        WatchAudioDevice(); // opens it again if its time has come
    if (state != DeviceState::Closed)
        return state == DeviceState::Open;
    snd_lib_error_set_handler(QuietAlsa);
    // SDL would otherwise take over SIGINT and SIGTERM and turn them into
    // events nobody reads: the program could no longer be stopped that way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // How the desktop's volume mixer names the program and its one stream
    // (PulseAudio and PipeWire read these); the icon name reaches the sound
    // server through libpulse's PULSE_PROP_ variables, unless the user set it.
    SDL_SetHint(SDL_HINT_APP_NAME, "Vornarium");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vornarium");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Aquarium sound and music");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "music");
    setenv("PULSE_PROP_application.icon_name", "vornarium", 0);
    if (!OpenOutput()) {
        std::fprintf(stderr, "Vornarium: no sound output (%s); running without sound\n", SDL_GetError());
        state = DeviceState::Failed;
        return false;
    }
    state = DeviceState::Open;
    if (!closeRegistered) {
        // Stop the audio thread before the program's statics go away.
        std::atexit(CloseAudioDevice);
        closeRegistered = true;
    }
    return true;
}

void CloseAudioDevice() {
    if (state == DeviceState::Open)
        CloseOutput();
    state = DeviceState::Closed;
}

void WatchAudioDevice() {
    const Clock::time_point now = Clock::now();
    if (state == DeviceState::Open) {
        if (deviceId == 0 || SDL_GetAudioDeviceStatus(deviceId) != SDL_AUDIO_STOPPED)
            return;
        std::fprintf(stderr, "Vornarium: the sound output went away; trying to open it again\n");
        CloseOutput();
        state = DeviceState::Lost;
        retryDelay = kFirstRetry;
        nextRetry = now + retryDelay;
        return;
    }
    if (state != DeviceState::Lost || now < nextRetry)
        return;
    if (!OpenOutput()) {
        retryDelay = std::min<Clock::duration>(retryDelay * 2, kLongestRetry);
        nextRetry = Clock::now() + retryDelay;
        return;
    }
    state = DeviceState::Open;
    std::fprintf(stderr, "Vornarium: the sound output is back\n");
    for (void (*handler)() : reopenedHandlers)
        handler();
}

void OnAudioDeviceReopened(void (*handler)()) {
    if (std::find(reopenedHandlers.begin(), reopenedHandlers.end(), handler) == reopenedHandlers.end())
        reopenedHandlers.push_back(handler);
}

int AudioDeviceRate() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (state != DeviceState::Open || Mix_QuerySpec(&rate, &format, &channels) == 0)
        return 0;
    return rate;
}

std::uint64_t AudioFramesMixed() {
    return framesMixed.load(std::memory_order_relaxed);
}

void SetDeviceVolume(std::uint16_t left, std::uint16_t right) {
    levels.store(std::uint32_t(left) | std::uint32_t(right) << 16, std::memory_order_relaxed);
}

std::uint16_t DeviceVolumeLeft() {
    return std::uint16_t(levels.load(std::memory_order_relaxed) & 0xFFFF);
}

std::uint16_t DeviceVolumeRight() {
    return std::uint16_t(levels.load(std::memory_order_relaxed) >> 16);
}
