// vornarium-snapshot: the aquarium without a window. It runs the same
// start-up as the window against the settings in the storage directory,
// draws frames with the same DrawFrame in an OSMesa context, and writes the
// last one as a PNG picture and/or a text dump of the scene's state. It also
// draws the sheet of all fish kinds that the fish settings dialog shows.
//
//   vornarium-snapshot --frames N [--width W] [--height H] [--out FILE.png] [--dump FILE] [--plain]
//   vornarium-snapshot --kinds FILE.png [--cell WxH]
//   vornarium-snapshot --compare --frames N [--width W] [--height H] [--cut NAME] [--overlay]
//   [--user-picture]
//
// --plain draws every frame with the plain plan (FrameOptions::Plain()).
// --compare draws a tank with the cheaper options and one with the plain plan
// side by side and prints how far their frames are apart
// (tools/snapshot/IdentityRun.h); --cut NAME[,NAME...] leaves only those options on,
// --overlay shows the overlay in every frame, --user-picture shows a picture
// of the user's.
#include "platform/headless/OffscreenContext.h"
#include "tools/snapshot/IdentityRun.h"
#include "tools/snapshot/KindSheet.h"
#include "tools/snapshot/SceneDump.h"
#include "view/AquariumScene.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {
constexpr int kMaxSide = 16384;

struct Options {
    long frames = -1;
    int width = 1920, height = 1080;
    std::string out, dump, kinds;
    int cellW = 100, cellH = 90; // the fish dialog's cells
    bool plain = false;          // the plain drawing path
    bool compare = false;        // the cheaper options against the plain plan
    IdentityRunOptions identity;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: vornarium-snapshot --frames N [--width W] [--height H] [--out FILE.png] "
                 "[--dump FILE] [--plain]\n"
                 "       vornarium-snapshot --kinds FILE.png [--cell WxH]\n"
                 "       vornarium-snapshot --compare --frames N [--width W] [--height H] [--cut NAME] "
                 "[--overlay] [--user-picture]\n");
    return 2;
}

// A whole decimal number in [low, high].
bool ParseNumber(const char* text, long low, long high, long* value) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high)
        return false;
    *value = v;
    return true;
}

bool ParseSide(const char* text, int* side) {
    long v;
    if (!ParseNumber(text, 1, kMaxSide, &v))
        return false;
    *side = static_cast<int>(v);
    return true;
}

// "WxH", each side in 1..kMaxSide / 5.
bool ParseCell(const std::string& text, int* w, int* h) {
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    long a, b;
    if (!ParseNumber(text.substr(0, x).c_str(), 1, kMaxSide / 5, &a) ||
        !ParseNumber(text.substr(x + 1).c_str(), 1, kMaxSide / 5, &b))
        return false;
    *w = static_cast<int>(a);
    *h = static_cast<int>(b);
    return true;
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plain" || arg == "--compare" || arg == "--overlay" || arg == "--user-picture") {
            o->plain = o->plain || arg == "--plain";
            o->compare = o->compare || arg == "--compare";
            o->identity.overlayOn = o->identity.overlayOn || arg == "--overlay";
            o->identity.userPicture = o->identity.userPicture || arg == "--user-picture";
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        bool ok = true;
        if (arg == "--frames")
            ok = ParseNumber(value, 0, 100000000, &o->frames);
        else if (arg == "--width")
            ok = ParseSide(value, &o->width);
        else if (arg == "--height")
            ok = ParseSide(value, &o->height);
        else if (arg == "--out")
            o->out = value;
        else if (arg == "--dump")
            o->dump = value;
        else if (arg == "--cut")
            o->identity.onlyCut = value;
        else if (arg == "--kinds")
            o->kinds = value;
        else if (arg == "--cell")
            ok = ParseCell(value, &o->cellW, &o->cellH);
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "vornarium-snapshot: bad option %s %s\n", arg.c_str(), value);
            return false;
        }
    }
    if (!o->kinds.empty())
        return o->frames < 0 && o->out.empty() && o->dump.empty() && !o->compare;
    if (o->compare) {
        o->identity.frames = o->frames;
        o->identity.width = o->width;
        o->identity.height = o->height;
        return o->frames >= 0 && o->out.empty() && o->dump.empty() && !o->plain;
    }
    return o->frames >= 0 && (!o->out.empty() || !o->dump.empty());
}

int RunScene(const Options& o) {
    OffscreenContext context(o.width, o.height);
    if (!context.ok()) {
        std::fprintf(stderr, "vornarium-snapshot: no OSMesa context\n");
        return 1;
    }
    auto scene = std::make_unique<AquariumScene>(); // the fish records draw their start values here
    scene->options = o.plain ? FrameOptions::Plain() : FrameOptions{};
    if (!scene->Startup(o.width, o.height)) {
        std::fprintf(stderr, "vornarium-snapshot: the start-up sequence stopped early\n");
        return 1;
    }
    for (long f = 0; f < o.frames; ++f)
        scene->DrawFrame();

    int status = 0;
    if (!o.out.empty() && !context.WritePng(o.out)) {
        std::fprintf(stderr, "vornarium-snapshot: cannot write %s\n", o.out.c_str());
        status = 1;
    }
    if (!o.dump.empty() && !WriteSceneDump(*scene, o.dump)) {
        std::fprintf(stderr, "vornarium-snapshot: cannot write %s\n", o.dump.c_str());
        status = 1;
    }
    scene->Shutdown();
    return status;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options))
        return Usage();
    if (!options.kinds.empty())
        return WriteKindSheet(options.kinds, options.cellW, options.cellH) ? 0 : 1;
    if (options.compare)
        return RunIdentity(options.identity);
    return RunScene(options);
}
