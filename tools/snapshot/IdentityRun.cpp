/*
 * Measures how far the scene's drawing shortcuts change the picture. RunIdentity turns the cut
 * names into flags, loads the settings and builds two scenes from one random state, each with its
 * own offscreen context. Both draw each frame in turn, then their pixels and generator states are
 * compared, and the worst figures feed the closing line and the exit code. GL calls go to the
 * current context and the picture globals serve both scenes, so each side must make its context
 * current and set its picture before drawing.
 */
#include "tools/snapshot/IdentityRun.h"

#include "platform/Random.h"
#include "platform/headless/OffscreenContext.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
struct NamedCut {
    const char* name;
    bool FrameOptions::*option;
};
// A cut can be picked by name only if it is listed here; RunIdentity rejects other names with 2.
constexpr NamedCut kCuts[] = {
    {"skipCoveredColourClear", &FrameOptions::skipCoveredColourClear},
    {"backdropFirst", &FrameOptions::backdropFirst},
    {"replaceWhenWhite", &FrameOptions::replaceWhenWhite},
    {"fogOffInClearWater", &FrameOptions::fogOffInClearWater},
    {"batchFish", &FrameOptions::batchFish},
    {"linearWhenFullSize", &FrameOptions::linearWhenFullSize},
    {"lazyGlyphs", &FrameOptions::lazyGlyphs},
    {"lazyMipmaps", &FrameOptions::lazyMipmaps},
    {"backgroundCache", &FrameOptions::backgroundCache},
    {"skipFloorTextures", &FrameOptions::skipFloorTextures},
    {"trimMemory", &FrameOptions::trimMemory},
};

// A 256 x 256 picture with edges in every direction and every colour
// channel, as the user's slideshow picture; the texture made in the current
// context.
unsigned int MakeUserPicture() {
    constexpr int kSide = 256;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* p = &rgba[(y * kSide + x) * 4];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(((x / 16 + y / 16) % 2) * 200 + 30);
            // Squares of 16 pixels alternate between 30 and 230: x = 16, y = 0 gives 1 * 200 + 30.
            p[2] = static_cast<std::uint8_t>(255 - y);
            p[3] = 255;
        }
    unsigned int name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps, so without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return name;
}

// Members are destroyed in reverse order, so the scene goes before the context it drew in. A
// picture of 0 means none was made.
struct Side {
    explicit Side(int w, int h, std::unique_ptr<AquariumScene> s) : context(w, h), scene(std::move(s)) {}
    OffscreenContext context;
    std::unique_ptr<AquariumScene> scene;
    unsigned int picture = 0;
};
} // namespace

int RunIdentity(const IdentityRunOptions& o) {
    FrameOptions cheap;
    if (!o.onlyCut.empty()) {
        cheap = FrameOptions::Plain();
        std::size_t from = 0;
        // For "a,b" from runs 0, 2, 4 and stops past size 3. A trailing comma yields an empty
        // name, which is refused as unknown.
        while (from <= o.onlyCut.size()) {
            const std::size_t comma = std::min(o.onlyCut.find(',', from), o.onlyCut.size());
            const std::string name = o.onlyCut.substr(from, comma - from);
            bool known = false;
            for (const NamedCut& c : kCuts)
                if (name == c.name)
                    cheap.*c.option = known = true;
            if (!known) {
                std::fprintf(stderr, "vornarium-snapshot: no cut named %s\n", name.c_str());
                return 2;
            }
            from = comma + 1;
        }
    }
    // The settings are loaded once before either tank is made, so that the
    // fish counts a fresh file draws come before both tanks' start draws;
    // then both generators start from the same state.
    LoadAquariumSettings();
    ResetRand();
    // Read before the first scene exists, so the second starts from this state whatever making the
    // first does to RandState.
    const std::uint32_t start = RandState;
    Side cut(o.width, o.height, std::make_unique<AquariumScene>());
    Side plain(o.width, o.height, std::make_unique<AquariumScene>(start));
    if (!cut.context.ok() || !plain.context.ok()) {
        std::fprintf(stderr, "vornarium-snapshot: no OSMesa context\n");
        return 1;
    }
    cut.scene->options = cheap;
    plain.scene->options = FrameOptions::Plain();
    for (Side* side : {&cut, &plain}) {
        side->context.MakeCurrent();
        if (!side->scene->Startup(o.width, o.height)) {
            std::fprintf(stderr, "vornarium-snapshot: the start-up sequence stopped early\n");
            return 1;
        }
        if (o.userPicture)
            side->picture = MakeUserPicture();
    }
    customBackgroundOn = o.userPicture;

    const std::size_t pixels = static_cast<std::size_t>(o.width) * o.height;
    double worstPsnr = INFINITY, worstShare = 0;
    long differingFrames = 0, firstBad = -1, rngApartAt = -1;
    int worstLevel = 0;
    for (long f = 0; f < o.frames; ++f) {
        for (Side* side : {&cut, &plain}) {
            side->context.MakeCurrent();
            // The texture was made separately in each context, so the global must name this side's
            // own before it draws.
            currentPicture = static_cast<int>(side->picture);
            if (o.overlayOn)
                side->scene->overlayFrames = 0;
            side->scene->DrawFrame();
        }
        // Tested before equal pictures are skipped below, so generators that part without a
        // visible change still fail the run.
        if (rngApartAt < 0 && cut.scene->random.State() != plain.scene->random.State())
            rngApartAt = f;
        const std::uint8_t* a = cut.context.Pixels().data();
        const std::uint8_t* b = plain.context.Pixels().data();
        std::uint64_t squares = 0, differing = 0;
        for (std::size_t i = 0; i < pixels; ++i) {
            bool differs = false;
            for (int c = 0; c < 3; ++c) {
                const int d = int{a[i * 4 + c]} - int{b[i * 4 + c]};
                if (d != 0) {
                    differs = true;
                    squares += static_cast<std::uint64_t>(d * d);
                    worstLevel = std::max(worstLevel, std::abs(d));
                }
            }
            differing += differs;
        }
        // Equal frames must leave here: their mean square error is 0, and the PSNR would divide by
        // it.
        if (differing == 0)
            continue;
        ++differingFrames;
        const double mse = static_cast<double>(squares) / (3.0 * pixels);
        const double psnr = 10 * std::log10(255.0 * 255.0 / mse);
        const double share = static_cast<double>(differing) / pixels;
        worstPsnr = std::min(worstPsnr, psnr);
        worstShare = std::max(worstShare, share);
        // At 1280x720 the default share of 0.0001 lets 92 of 921600 pixels differ; 93 break the
        // limit, however small their steps.
        if (firstBad < 0 && (psnr < o.minPsnr || share > o.maxShare))
            firstBad = f;
    }
    for (Side* side : {&cut, &plain}) {
        side->context.MakeCurrent();
        side->scene->Shutdown();
    }
    std::printf("frames %ld at %dx%d: %ld differ, worst PSNR %s dB, worst share %.5f %%, largest step %d, "
                "generators %s\n",
                o.frames, o.width, o.height, differingFrames,
                std::isinf(worstPsnr) ? "inf" : std::to_string(worstPsnr).c_str(), 100 * worstShare,
                worstLevel,
                rngApartAt < 0 ? "equal" : ("apart from frame " + std::to_string(rngApartAt)).c_str());
    if (firstBad >= 0)
        std::printf("first frame over the limits: %ld\n", firstBad);
    // Differences within the limits still return 0, as does a run of no frames.
    return firstBad < 0 && rngApartAt < 0 ? 0 : 3;
}
