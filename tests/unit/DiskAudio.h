// SDL's disk audio driver as the sound tests' ear: it writes the mixed output
// in real time, as raw signed 16-bit stereo, to a file that the tests read
// back. Also the tests' own sounds, written as wav files.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using Samples = std::vector<std::int16_t>; // interleaved left, right

// Sends the output of the next audio device opened to file.
inline void UseDiskAudio(const std::filesystem::path& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

// Output frames in file so far (stdio may hold a few blocks back).
inline std::size_t DiskAudioFrames(const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : bytes / 4;
}

// Waits up to 10 s until file holds at least frames frames, then returns
// them (fewer when the wait ran out).
inline Samples DiskAudioUpTo(const std::filesystem::path& file, std::size_t frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (DiskAudioFrames(file) < frames && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream f(file, std::ios::binary);
    Samples s(frames * 2);
    f.read(reinterpret_cast<char*>(s.data()), std::streamsize(s.size() * 2));
    s.resize(std::size_t(f.gcount()) / 2);
    return s;
}

// Writes samples as a 16-bit stereo wav file of the given rate.
inline void WriteWav(const std::filesystem::path& path, const Samples& samples, int rate) {
    auto put32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4), put32(f, 36 + bytes), f.write("WAVEfmt ", 8), put32(f, 16);
    put16(f, 1), put16(f, 2), put32(f, rate), put32(f, rate * 4), put16(f, 4), put16(f, 16);
    f.write("data", 4), put32(f, bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}
