// The program's one sound output, shared by the ambient sound and the music
// player. It is opened on first use; when no output can be opened (no sound
// server, no sound card) the program runs on silently after one line on
// standard error, and later calls answer false at once without retrying.
//
// An output that goes away while open (the sound server ended) is noticed by
// WatchAudioDevice and opened again, with back-off, once it can be; the
// ambient loop and the music then go on where they were.
//
// The device-wide level scales everything the program plays, per channel,
// with 16-bit precision: 65535 is full level, 0 is silent.
#pragma once

#include <cstdint>

// Opens the output if it is not open yet. True when sound can be played.
bool OpenAudioDevice();
// Halts everything and closes the output; the next OpenAudioDevice tries again.
void CloseAudioDevice();
// Called often (every frame tick): notices an open output that SDL has lost
// (its sound server ended) and closes it, then tries to open it again a
// quarter second later and at doubling intervals of up to two seconds
// until it opens; then the handlers run. Never blocks for long.
void WatchAudioDevice();
// Runs handler (once however often it is given) each time the output has
// been opened again after it went away, on the thread that watches it.
void OnAudioDeviceReopened(void (*handler)());
// Output frames per second of the open device (0 while closed).
int AudioDeviceRate();
// Frames handed to the output since it was opened: the position in the
// output stream up to which sounds have been mixed.
std::uint64_t AudioFramesMixed();

// The program's device-wide level for the left and the right channel. Takes
// effect on the next block of output, also for sounds already playing.
void SetDeviceVolume(std::uint16_t left, std::uint16_t right);
std::uint16_t DeviceVolumeLeft();
std::uint16_t DeviceVolumeRight();
