/*
 * Measures start-up time and memory by having the benchmark run its own executable as child
 * processes. The parent builds a shell command, opens it as a pipe and parses the one line that
 * the child prints, so the format strings at both ends must change together. The pipe is closed,
 * and the child waited for, before the next command starts, so the children do not compete with
 * each other. A failed child ends the comparison instead of leaving a gap in the medians.
 */
#include "bench/Probe.h"
#include "assets/PicturePrefetch.h"
#include "platform/StoragePaths.h"

#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {
// Adds up the CPU time of all the process's threads, so it can grow faster than the wall clock.
double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The first two fields of statm are the total and the resident size in pages: with 4096-byte
// pages, 25600 resident ones give 100 MiB. An unreadable file leaves the zeros and yields 0.
double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // KiB on Linux
}

struct ProbeFigures {
    double wallMs = 0, cpuMs = 0, residentMiB = 0, peakMiB = 0;
};

bool ReadProbe(const std::string& command, ProbeFigures* f) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const int n =
        std::fscanf(pipe, "probe %lf %lf %lf %lf", &f->wallMs, &f->cpuMs, &f->residentMiB, &f->peakMiB);
    // pclose comes first so that the pipe is closed and the child collected even when the line did
    // not parse. The caller gets true only for exit status 0 with all four numbers read; after
    // false, the fields may be partly filled.
    return pclose(pipe) == 0 && n == 4;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
} // namespace

int RunProbe(int w, int h, int frames, bool plain) {
    const double wall0 = WallMilliseconds(), cpu0 = CpuMilliseconds();
    // As the windowed program does: the first pictures are read while the
    // context is made.
    if (!plain)
        StartPicturePrefetch(FindStorageDirectory(), FindCacheDirectory());
    // Declared before the scene, and so destroyed after it: the context still exists while the
    // scene is torn down.
    OffscreenContext context(w, h);
    auto scene = std::make_unique<AquariumScene>();
    scene->options = plain ? FrameOptions::Plain() : FrameOptions{};
    const bool started = context.ok() && scene->Startup(w, h);
    StopPicturePrefetch();
    if (!started)
        return 1;
    scene->DrawFrame();
    // Read before the loop, so the extra frames can add to the memory figures but not to the
    // times.
    const double wall1 = WallMilliseconds(), cpu1 = CpuMilliseconds();
    for (int i = 0; i < frames; ++i)
        scene->DrawFrame();
    std::printf("probe %.1f %.1f %.1f %.1f\n", wall1 - wall0, cpu1 - cpu0, ResidentMiB(), PeakResidentMiB());
    return 0;
}

void CompareProbes(int w, int h, int frames, int runs) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return;
    self[n] = 0;
    std::vector<double> figures[2][4];
    // The very first start, with an empty cache folder of its own, and then
    // one that keeps the background's resampled level in the benchmark's
    // cache folder, as the first run of the real program does: the figures
    // below are those of later starts.
    const std::string probe = std::string(self) + " --probe " + std::to_string(w) + "x" + std::to_string(h);
    char emptyCache[] = "/tmp/vornarium-bench-cache-XXXXXX";
    ProbeFigures first, primed;
    const bool made = mkdtemp(emptyCache) != nullptr;
    const bool firstRan =
        made && ReadProbe("XDG_CACHE_HOME=" + std::string(emptyCache) + " " + probe + " 1", &first);
    // Removed before the result is looked at, so a failed probe does not leave the folder behind.
    if (made)
        std::filesystem::remove_all(emptyCache);
    if (!firstRan || !ReadProbe(probe + " 1", &primed)) {
        std::fprintf(stderr, "vornarium-bench: probe failed: %s\n", probe.c_str());
        return;
    }
    // Run 0 goes cheaper then plain, run 1 plain then cheaper, so a slow drift of the machine
    // falls on both sides alike. The side also picks the row of figures, whose columns follow the
    // order of ProbeFigures.
    for (int run = 0; run < runs; ++run)
        for (int plain = 0; plain < 2; ++plain) {
            const int side = run % 2 == 0 ? plain : 1 - plain; // alternate which side goes first
            const std::string command = std::string(self) + " --probe " + std::to_string(w) + "x" +
                                        std::to_string(h) + " " + std::to_string(frames) +
                                        (side ? " --plain" : "");
            ProbeFigures f;
            if (!ReadProbe(command, &f)) {
                std::fprintf(stderr, "vornarium-bench: probe failed: %s\n", command.c_str());
                return;
            }
            figures[side][0].push_back(f.wallMs);
            figures[side][1].push_back(f.cpuMs);
            figures[side][2].push_back(f.residentMiB);
            figures[side][3].push_back(f.peakMiB);
        }
    std::printf("\nStart-up to the first frame and memory, %dx%d, %d runs per side, medians\n", w, h, runs);
    std::printf("  (context, start-up and frame 1 in a fresh process; memory after %d more frames)\n",
                frames);
    std::printf("  first start with an empty cache folder (no kept background, no compiled shaders): %.1f ms "
                "wall, %.1f ms CPU\n",
                first.wallMs, first.cpuMs);
    std::printf("  %-14s %10s %10s %14s %10s\n", "", "wall ms", "CPU ms", "resident MiB", "peak MiB");
    const char* names[2] = {"cheaper paths", "plain path"};
    for (int side = 0; side < 2; ++side)
        std::printf("  %-14s %10.1f %10.1f %14.1f %10.1f\n", names[side], Median(figures[side][0]),
                    Median(figures[side][1]), Median(figures[side][2]), Median(figures[side][3]));
    std::printf(
        "Goals: first frame at most 300 ms on an idle machine; resident at most 150 MiB (whole program).\n");
}
