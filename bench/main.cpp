// vornarium-bench: what a frame costs, printed as figures (not a test).
//
// For each screen size and scene it times DrawFrame in OSMesa and, in the
// same run, frame by frame alternately, the floor: the same GL calls recorded
// once from our frame and replayed from a flat array without our code. The
// ratio of the medians is what our code adds on top of GL. It then times our
// own CPU work with GL switched off (the fish pass, and the whole frame's
// simulation), counts heap allocations per frame, and runs a soak that
// prints the resident memory after 1000 and after the last frame and checks
// glGetError once per frame. Before all that it sets the frame's cheaper
// paths against the plain path: CPU and wall time per frame, alternating
// frame by frame, and, in fresh processes, the time to the first frame and
// the memory held, each with its goal and the reference figures it is held
// against.
//
//   vornarium-bench [--frames N] [--soak N] [--soak-size WxH] [--runs N]
//   vornarium-bench --against OTHER-BENCH [--runs N]   (this build's frame against another build's)
//   vornarium-bench --ticks N   (only the CPU per tick of one and of two tanks)
//   vornarium-bench --probe WxH N [--plain]   (one fresh-process run, used by the above)
#include "bench/GlTap.h"
#include "bench/HeapCounter.h"
#include "bench/ListBench.h"
#include "bench/Probe.h"
#include "bench/TickCost.h"
#include "bench/Versus.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// 50 fish over all 15 kinds (4 of each of the first five, 3 of the others).
constexpr std::int32_t kBenchCounts[kKindCount] = {4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
constexpr int kWarmUpFrames = 120; // past the overlay's 100 frames and the first flake drop

// The figures the frame, the start-up and the memory are held against: a
// comparable OpenGL program measured side by side with ours on one X server
// at 1920x1080 (CPU per shown frame, start to first picture, resident).
struct Reference {
    double cpuLowMs, cpuHighMs, firstPictureMs, residentMiB;
};
constexpr Reference kReference = {29, 34, 180, 104};

struct Options {
    int frames = 100;
    int soakFrames = 30000;
    int soakW = 640, soakH = 360;
    int runs = 5;
    std::string against; // another build's benchmark to set this build against
    int ticksOnly = 0;   // > 0: only the CPU per tick of one and two tanks, over this many ticks
};

struct Figures {
    double median, p95;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const size_t p95 = static_cast<size_t>(std::ceil(0.95 * n)) - 1;
    return {n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2, ms[std::min(p95, n - 1)]};
}

double Milliseconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A storage directory of our own, so the benchmark never touches the user's
// settings; the start-up writes its defaults there. The benchmark's own
// process also gets a cache directory of its own, which its start-up probes
// share: like the real program, they find the background level an earlier
// run kept.
class TemporaryStorage {
public:
    explicit TemporaryStorage(bool ownCache) {
        char pattern[] = "/tmp/vornarium-bench-XXXXXX";
        if (mkdtemp(pattern)) {
            root_ = pattern;
            setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
            if (ownCache)
                setenv("XDG_CACHE_HOME", (root_ + "/cache").c_str(), 1);
            std::filesystem::create_directories(root_ + "/vornarium");
            std::filesystem::permissions(root_ + "/vornarium", std::filesystem::perms::owner_all);
            std::ofstream ini(root_ + "/vornarium/VornaSet.ini");
            ini << "[Fish Number]\n";
            for (int k = 0; k < kKindCount; ++k)
                ini << "Fish" << k << "=" << kBenchCounts[k] << "\n";
        }
    }
    ~TemporaryStorage() {
        std::error_code ignored;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ignored);
    }
    bool ok() const { return !root_.empty(); }

private:
    std::string root_;
};

// A started scene in its own context. bubbles: the frame's bubble amount
// (QIPAONUM 1000 draws none).
struct Bench {
    Bench(int w, int h, int qipaonum) : context(w, h), scene(std::make_unique<AquariumScene>()) {
        ok = context.ok() && scene->Startup(w, h);
        std::copy(std::begin(kBenchCounts), std::end(kBenchCounts), AquariumSettings.Fish);
        AquariumSettings.QIPAONUM = qipaonum;
    }
    OffscreenContext context;
    std::unique_ptr<AquariumScene> scene;
    bool ok = false;
};

struct Row {
    const char* scene;
    int w, h;
    Figures ours, floor;
    size_t calls, vertices;
    double newsPerFrame;
};

Row TimeAgainstFloor(const char* name, int w, int h, int qipaonum, int frames, GlRecording& recording) {
    Row row{name, w, h, {}, {}, 0, 0, 0};
    Bench bench(w, h, qipaonum);
    if (!bench.ok) {
        std::fprintf(stderr, "vornarium-bench: the scene did not start at %dx%d\n", w, h);
        std::exit(1);
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        bench.scene->DrawFrame();
    StartRecording(&recording);
    bench.scene->DrawFrame();
    StopRecording();
    row.calls = recording.size();
    row.vertices = recording.vertices();

    std::vector<double> ours, floor;
    ours.reserve(frames);
    floor.reserve(frames);
    const std::uint64_t newsBefore = heapNewCount;
    for (int i = 0; i < frames; ++i) {
        // Alternating frame by frame keeps the two figures fair when other
        // work on the machine comes and goes; swapping which goes first
        // cancels any cost one leaves for the other.
        const bool oursFirst = i % 2 == 0;
        const auto t0 = Clock::now();
        oursFirst ? bench.scene->DrawFrame() : recording.Replay();
        const auto t1 = Clock::now();
        oursFirst ? recording.Replay() : bench.scene->DrawFrame();
        const auto t2 = Clock::now();
        ours.push_back(Milliseconds(oursFirst ? t0 : t1, oursFirst ? t1 : t2));
        floor.push_back(Milliseconds(oursFirst ? t1 : t0, oursFirst ? t2 : t1));
    }
    row.newsPerFrame = static_cast<double>(heapNewCount - newsBefore) / frames;
    row.ours = Summarise(std::move(ours));
    row.floor = Summarise(std::move(floor));
    return row;
}

void PrintRow(const Row& r) {
    std::printf("%-12s %4dx%-4d  %8.2f %8.2f   %8.2f %8.2f   %6.3f   %7zu %7zu   %.1f\n", r.scene, r.w, r.h,
                r.ours.median, r.ours.p95, r.floor.median, r.floor.p95, r.ours.median / r.floor.median,
                r.calls, r.vertices, r.newsPerFrame);
}

// Our own CPU work: the fish pass and the whole frame with GL switched off.
void TimeOwnWork(int frames) {
    Bench bench(320, 180, 100);
    for (int i = 0; i < kWarmUpFrames; ++i)
        bench.scene->DrawFrame();
    std::vector<double> fishPass, wholeFrame;
    fishPass.reserve(frames * 5);
    wholeFrame.reserve(frames * 5);
    const std::uint64_t newsBefore = heapNewCount, mallocsBefore = heapMallocCount;
    tapMode = TapMode::Null;
    for (int i = 0; i < frames * 5; ++i) {
        const auto t0 = Clock::now();
        bench.scene->DrawFishPass();
        const auto t1 = Clock::now();
        bench.scene->DrawFrame();
        const auto t2 = Clock::now();
        fishPass.push_back(Milliseconds(t0, t1));
        wholeFrame.push_back(Milliseconds(t1, t2));
    }
    tapMode = TapMode::Pass;
    const double perFrame = 1.0 / (frames * 5 * 2);
    const Figures fish = Summarise(std::move(fishPass)), frame = Summarise(std::move(wholeFrame));
    std::printf("\nOwn CPU work, GL switched off (%d frames):\n", frames * 5);
    std::printf(
        "  fish pass, 50 fish (animation, vertex transforms, steering): median %.3f ms, p95 %.3f ms\n",
        fish.median, fish.p95);
    std::printf(
        "  simulation, whole frame (fish, 900 bubbles, flakes, camera):  median %.3f ms, p95 %.3f ms\n",
        frame.median, frame.p95);
    std::printf("  heap allocations per frame: %.2f operator new, %.2f malloc\n",
                (heapNewCount - newsBefore) * perFrame, (heapMallocCount - mallocsBefore) * perFrame);
}

void Soak(int frames, int w, int h) {
    // Minutes of drawing with nothing to print until the end: say so first.
    std::printf("\nSoak: %d frames at %dx%d (--soak 0 leaves it out)...\n", frames, w, h);
    std::fflush(stdout);
    Bench bench(w, h, 100);
    double at1000 = 0;
    long errors = 0;
    GLenum firstError = GL_NO_ERROR;
    const auto t0 = Clock::now();
    for (int i = 1; i <= frames; ++i) {
        bench.scene->DrawFrame();
        const GLenum e = glGetError();
        if (e != GL_NO_ERROR) {
            errors += 1;
            if (firstError == GL_NO_ERROR)
                firstError = e;
        }
        if (i == 1000)
            at1000 = ResidentMiB();
    }
    const double atEnd = ResidentMiB();
    std::printf("\nSoak, %dx%d, whole scene, %d frames in %.0f s:\n", w, h, frames,
                Milliseconds(t0, Clock::now()) / 1000);
    std::printf("  resident memory after 1000 frames %.2f MiB, after %d frames %.2f MiB, growth %.0f KiB "
                "(goal: at most 1024 KiB)\n",
                at1000, frames, atEnd, (atEnd - at1000) * 1024);
    std::printf("  frames with a GL error: %ld", errors);
    if (errors)
        std::printf(" (first: 0x%04x)", firstError);
    std::printf("\n");
}

double CpuMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The whole scene with the cheaper paths on and off, frame by frame in turn,
// in one context: CPU time of the process (the renderer's threads included),
// of the main thread alone (our code and the renderer's serial part) and wall
// time per frame.
void TimeCuts(int w, int h, int frames) {
    Bench bench(w, h, 100);
    for (int i = 0; i < kWarmUpFrames; ++i)
        bench.scene->DrawFrame();
    std::vector<double> cpu[2], mainCpu[2], wall[2];
    for (int i = 0; i < 2 * frames; ++i) {
        const int plain = (i / 2 + i) % 2; // on, off, off, on, ...: neither side always goes first
        bench.scene->options = plain == 0 ? FrameOptions{} : FrameOptions::Plain();
        const double c0 = CpuMilliseconds(), m0 = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const auto t0 = Clock::now();
        bench.scene->DrawFrame();
        const auto t1 = Clock::now();
        cpu[plain].push_back(CpuMilliseconds() - c0);
        mainCpu[plain].push_back(CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - m0);
        wall[plain].push_back(Milliseconds(t0, t1));
    }
    bench.scene->options = FrameOptions{};
    const Figures cutCpu = Summarise(cpu[0]), plainCpu = Summarise(cpu[1]);
    const Figures cutMain = Summarise(mainCpu[0]), plainMain = Summarise(mainCpu[1]);
    const Figures cutWall = Summarise(wall[0]), plainWall = Summarise(wall[1]);
    std::printf(
        "%4dx%-4d  CPU %7.2f ms against %7.2f (%+.0f %%)   main thread %6.2f against %6.2f (%+.0f %%)   "
        "wall %7.2f ms against %7.2f (%+.0f %%)\n",
        w, h, cutCpu.median, plainCpu.median, 100 * (cutCpu.median / plainCpu.median - 1), cutMain.median,
        plainMain.median, 100 * (cutMain.median / plainMain.median - 1), cutWall.median, plainWall.median,
        100 * (cutWall.median / plainWall.median - 1));
}

bool ParseSize(const char* text, int* w, int* h) {
    return std::sscanf(text, "%dx%d", w, h) == 2 && *w > 0 && *h > 0 && *w <= 8192 && *h <= 8192;
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc)
            return false;
        const std::string arg = argv[i];
        const char* value = argv[i + 1];
        if (arg == "--frames")
            o->frames = std::atoi(value);
        else if (arg == "--soak")
            o->soakFrames = std::atoi(value);
        else if (arg == "--runs")
            o->runs = std::atoi(value);
        else if (arg == "--against")
            o->against = value;
        else if (arg == "--ticks")
            o->ticksOnly = std::atoi(value);
        else if (arg == "--soak-size") {
            if (!ParseSize(value, &o->soakW, &o->soakH))
                return false;
        } else
            return false;
    }
    return o->frames > 0 && o->soakFrames >= 0 && o->runs >= 0 && o->ticksOnly >= 0;
}
} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // figures show as they come, also into a file
    if (argc >= 4 && std::strcmp(argv[1], "--probe") == 0) {
        int w = 0, h = 0;
        const bool plain = argc >= 5 && std::strcmp(argv[4], "--plain") == 0;
        TemporaryStorage storage(false);
        return storage.ok() && ParseSize(argv[2], &w, &h) ? RunProbe(w, h, std::atoi(argv[3]), plain) : 2;
    }
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: vornarium-bench [--frames N] [--soak N] [--soak-size WxH] [--runs N]\n"
                             "       vornarium-bench --against OTHER-BENCH [--runs N]\n"
                             "       vornarium-bench --ticks N\n");
        return 2;
    }
    TemporaryStorage storage(true);
    if (!storage.ok()) {
        std::fprintf(stderr, "vornarium-bench: cannot create a temporary storage directory\n");
        return 1;
    }
    {
        OffscreenContext probe(16, 16);
        std::printf("vornarium-bench: %s, 50 fish, %d frames per row\n",
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), options.frames);
    }
    if (!options.against.empty()) {
        CompareWithBuild(options.against, std::max(options.runs, 1));
        return 0;
    }
    if (options.ticksOnly > 0) {
        TimeTicks(options.ticksOnly);
        return 0;
    }
    std::printf("\nThe frame's cheaper paths against the plain path (medians per frame, whole scene, default "
                "settings)\n");
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}})
        TimeCuts(w, h, options.frames);
    std::printf("Goals: wall time under 20 ms per frame at both sizes; CPU per frame at 1920x1080 at most "
                "the reference's %.0f-%.0f ms.\n",
                kReference.cpuLowMs, kReference.cpuHighMs);
    if (options.runs > 0)
        CompareProbes(1920, 1080, 100, options.runs);
    std::printf("Reference at 1920x1080: %.0f-%.0f ms CPU per frame, %.0f ms to the first picture, %.0f MiB "
                "resident.\n",
                kReference.cpuLowMs, kReference.cpuHighMs, kReference.firstPictureMs, kReference.residentMiB);

    GlRecording recording;
    recording.commands.reserve(1 << 20);
    std::printf("\nDrawFrame against the floor (ms; floor = the same GL calls replayed without our code)\n");
    std::printf("%-12s %-9s   %8s %8s   %8s %8s   %6s   %7s %7s   %s\n", "scene", "size", "median", "p95",
                "floor", "p95", "ratio", "calls", "verts", "news/frame");
    struct Config {
        const char* name;
        int qipaonum;
    };
    for (const Config c : {Config{"fish only", 1000}, Config{"whole scene", 100}})
        for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}})
            PrintRow(TimeAgainstFloor(c.name, w, h, c.qipaonum, options.frames, recording));
    std::printf("Goal: ratio at most 1.15.\n");

    TimeTicks(options.frames);

    TimeOwnWork(options.frames);
    std::printf("Goal: fish pass under 1 ms.\n");
    TimeLongLists();
    if (options.soakFrames > 0)
        Soak(options.soakFrames, options.soakW, options.soakH);
    return 0;
}
