#include "app/Wallpaper.h"

#include "app/CommandLine.h"
#include "app/ScreenSaver.h"
#include "app/TankSeed.h"
#include "platform/NamedLock.h"
#include "platform/Random.h"
#include "platform/ReadOnlyRun.h"
#include "settings/AquariumSettings.h"
#include "settings/WallpaperSettings.h"
#include "view/AquariumScene.h"
#include "view/TankGenerator.h"

#include <cstdio>
#include <cstdlib>

namespace {
unsigned int scenesMade = 0; // the order of making decides a scene's generator
// --seed, and what differs between two starts without it (app/TankSeed.h).
std::optional<std::uint32_t> givenSeed;
std::uint64_t startEntropy = 0;
} // namespace

std::unique_ptr<AquariumScene> StartWallpaperScene(int width, int height, const AquariumScene* sharesWith,
                                                   TankPlace place) {
    // Every tank starts from a seed of its own, the first through the
    // process's generator (which loads the settings), as the screen-saver
    // mode's tanks do: monitors and starts show other fish unless --seed.
    const std::uint32_t seed = TankSeed(givenSeed, scenesMade, place, startEntropy);
    auto scene = std::make_unique<AquariumScene>(TankGenerator(scenesMade++, seed, true));
    scene->overlayVisible = false; // its hints (right click, Escape) do nothing here
    BeginSceneExtraction();
    const bool started = scene->Startup(width, height, sharesWith);
    EndSceneExtraction();
    if (!started) {
        scene->Shutdown();
        return nullptr;
    }
    StartCameraFromSeed(*scene, seed);
    return scene;
}

int RunWallpaper(const CommandLine& line) {
    HoldEndingSignals();
    // One wallpaper at a time: a second start (an autostart entry run
    // twice) would draw every tank twice over. The lock is this run's own
    // file, taken before the run turns read-only (which makes no folders).
    if (AcquireNamedLock("VornaWallpaper") == NamedLockResult::HeldElsewhere) {
        std::fprintf(stderr, "vornarium: the wallpaper is already running\n");
        return 0;
    }
    readOnlyRun = true; // the user's settings and kept background are read, never written
    givenSeed = line.seed;
    startEntropy = StartEntropy();
    const bool showFps = line.showFps;
    const int delayUs = line.delayGiven ? line.delayUs : WallpaperFrameDelayUs(GetSettingsFilePath());
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && *wayland != '\0') {
        const int code = RunWaylandWallpaper(showFps, delayUs);
        if (code >= 0)
            return code;
    }
    const int code = RunX11Wallpaper(showFps, delayUs);
    if (code >= 0)
        return code;
    std::fprintf(stderr, "vornarium: cannot open display %s\n", DisplayNameForMessages());
    return 1;
}
