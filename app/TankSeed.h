// The seeds of the tanks' random generators.
//
// The windowed program's first tank draws from the process's generator as
// it stands, so a run repeats exactly; each further tank, counted from 2 in
// the order the tanks are made, from a generator of its own, so that the
// tanks differ (FurtherTankSeed).
//
// The modes that draw into someone else's window (the root window, a screen
// saver's window) start every tank, the first too, from a seed of its own
// (TankSeed): from the time, the process and the tank's monitor, so that
// copies on several monitors and every new start show other fish, or from
// the seed the user gave, so that the pictures repeat. The first tank's
// seed goes into the process's generator (RandState) before its scene is
// made, a further tank's into its scene's own generator, and after start-up
// the camera goes to the seed's place on its sweep (StartCameraFromSeed).
#pragma once

#include "view/AquariumScene.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <unistd.h>

constexpr std::uint32_t FurtherTankSeed(unsigned int number) {
    return 0x5EED0000u + number;
}

// Where a tank stands: its monitor's rectangle in the X screen's coordinates.
struct TankPlace {
    int x = 0, y = 0, width = 0, height = 0;
};

// A 64-bit mix whose every output bit depends on every input bit
// (SplitMix64's finaliser).
constexpr std::uint64_t MixSeedBits(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// What differs between two starts: the wall-clock time in nanoseconds and
// the process id.
inline std::uint64_t StartEntropy() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(getpid()) << 40);
}

// The seed of tank number index (0 for the first) of a mode that draws into
// another program's window. With given (--seed N) the first tank starts at N
// itself and tank k at a fixed mix of N and k, wherever they stand, so the
// same N gives the same pictures; otherwise the seed mixes entropy (from
// StartEntropy) with the tank's place.
constexpr std::uint32_t TankSeed(std::optional<std::uint32_t> given, unsigned int index, TankPlace place,
                                 std::uint64_t entropy) {
    if (given)
        return index == 0 ? *given
                          : static_cast<std::uint32_t>(MixSeedBits(*given ^ (std::uint64_t{index} << 32)));
    std::uint64_t z = MixSeedBits(entropy ^ index);
    for (const int value : {place.x, place.y, place.width, place.height})
        z = MixSeedBits(z ^ static_cast<std::uint32_t>(value));
    return static_cast<std::uint32_t>(z ^ (z >> 32));
}

// Where a screen-saver tank's camera starts its sweep: somewhere along both
// sweeps (x -35..35, zoom -20..0) and in either direction on each, taken
// from the tank's seed without a draw from its generator, so that copies
// started together look at the tank from other places and the same seed
// looks from the same one.
struct CameraStart {
    float x = 0, zoom = -5;
    bool xRising = true, zoomRising = false;
};
constexpr CameraStart TankCameraStart(std::uint32_t seed) {
    const std::uint64_t bits = MixSeedBits(seed);
    CameraStart start;
    start.x = static_cast<float>(static_cast<int>(bits % 7001) - 3500) * 0.01f;
    start.zoom = -static_cast<float>((bits >> 16) % 2001) * 0.01f;
    start.xRising = (bits >> 32) & 1;
    start.zoomRising = (bits >> 33) & 1;
    return start;
}

// A started scene's camera put at its seed's start (TankCameraStart): what
// a mode that seeds its tanks with TankSeed calls after the scene's start-up.
inline void StartCameraFromSeed(AquariumScene& scene, std::uint32_t seed) {
    const CameraStart start = TankCameraStart(seed);
    scene.cameraX = start.x, scene.cameraZoom = start.zoom;
    scene.cameraXRising = start.xRising, scene.cameraZoomRising = start.zoomRising;
}
