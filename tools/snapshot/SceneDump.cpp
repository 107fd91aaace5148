// Fields are separated by single spaces, floats have four decimals, and a
// value that rounds to zero is written without a sign, so that a result of
// -0.00001 in one build and +0.00001 in another give the same line.
#include "tools/snapshot/SceneDump.h"

#include "platform/Random.h"
#include "view/AquariumScene.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// One float with four decimals.
void PutFloat(std::FILE* out, float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    std::fprintf(out, " %s", std::strcmp(text, "-0.0000") == 0 ? "0.0000" : text);
}
} // namespace

bool WriteSceneDump(const AquariumScene& scene, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "w"));
    if (!file)
        return false;
    std::FILE* out = file.get();

    std::fprintf(out, "generator %u\n", static_cast<unsigned>(scene.random.State()));
    std::fprintf(out, "counts");
    for (int k = 0; k < kKindCount; ++k)
        std::fprintf(out, " %d", static_cast<int>(AquariumSettings.Fish[k]));
    std::fprintf(out, "\nemitter");
    PutFloat(out, scene.emitterX);
    PutFloat(out, scene.emitterY);
    PutFloat(out, scene.emitterZ);
    std::fprintf(out, "\n");

    for (int i = 0; i < kFishSlots; ++i) {
        const CFish& f = scene.fish[i];
        std::fprintf(out, "fish %d", i);
        for (float v : {f.posX, f.posY, f.posZ, f.heading, f.headingTarget, f.pitch, f.pitchTarget, f.speed})
            PutFloat(out, v);
        std::fprintf(out, " %d %d %d\n", f.kind, f.swim.mouthPeriod, f.rerollCountdown);
    }
    for (int k = 0; k < 10; ++k) {
        const CFoodFlake& flake = scene.flakes[k];
        std::fprintf(out, "flake %d %d", k, flake.IsActive() ? 1 : 0);
        for (float v : {flake.alive, flake.position[0], flake.position[1], flake.position[2]})
            PutFloat(out, v);
        std::fprintf(out, "\n");
    }
    return std::ferror(out) == 0 && std::fclose(file.release()) == 0;
}
