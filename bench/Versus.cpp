// Each sample is one child `BENCH --probe WxH N` with the frame clock
// preloaded (bench/preload/FrameClock.cpp): the child starts the scene and
// draws 1 + N frames, each ending with glFinish, and the clock notes the
// wall time, the process's CPU and the drawing thread's CPU at the ends of
// chosen frames. Frames 1..100 show the overlay.
#include "bench/Versus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Marks name the ends of frames, so a stretch between two marks leaves out the frame of its first
// mark: 151 to 451 covers frames 152..451, which is 300.
constexpr int kOverlayFrom = 1, kOverlayTo = 101; // frames 2..101: the overlay's (frame 101 has none)
constexpr int kSteadyFrom = 151, kSteadyTo = 451; // 300 frames after it
// The child draws one frame before these, 452 in all, so the last mark is reached with a frame to
// spare.
constexpr int kChildFrames = kSteadyTo;           // frames after the first

// Readings at one mark, in milliseconds; only differences between two marks are used.
struct Clocks {
    double wall, cpu, main;
};

std::string SelfDirectory() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return ".";
    const std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

// The clocks at every mark of one child, by mark; empty when it failed.
std::map<int, Clocks> RunChild(const std::string& bench, const std::string& shim, int w, int h) {
    // mkstemp fills in the X's and creates the file. Only the name is needed afterwards, since the
    // child gets it through the environment, so the descriptor is closed at once.
    char pattern[] = "/tmp/vornarium-clock-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        return {};
    close(fd);
    const std::string size = std::to_string(w) + "x" + std::to_string(h),
                      frames = std::to_string(kChildFrames);
    const std::string marks = std::to_string(kOverlayFrom) + " " + std::to_string(kOverlayTo) + " " +
                              std::to_string(kSteadyFrom) + " " + std::to_string(kSteadyTo);
    const pid_t pid = fork();
    if (pid == 0) {
        // Set after the fork, so the preload and the marks reach this child alone and the
        // benchmark itself runs on without them.
        setenv("LD_PRELOAD", shim.c_str(), 1);
        setenv("VORNARIUM_FRAME_MARKS", marks.c_str(), 1);
        setenv("VORNARIUM_FRAME_CLOCK_FILE", pattern, 1);
        // The probe's own line of figures would otherwise land in the middle of the table.
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stdout); !quiet)
            _exit(126);
        execl(bench.c_str(), bench.c_str(), "--probe", size.c_str(), frames.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    // A failed fork gives -1 and stops the chain at its first test; 126 and 127 from the child
    // count as failures like any other non-zero status.
    const bool ran =
        pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::map<int, Clocks> clocks;
    std::ifstream in(pattern);
    std::string word;
    int mark = 0;
    Clocks c{};
    while (in >> word >> mark >> c.wall >> c.cpu >> c.main)
        clocks[mark] = c;
    unlink(pattern);
    // The 4 is the number of marks passed to the child and must change with them. A partial set is
    // thrown away, since the caller looks up each mark with at(), which throws on a missing one.
    if (!ran || clocks.size() != 4)
        clocks.clear();
    return clocks;
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Per-frame figures of one build at one size, one value per run.
struct PerFrame {
    std::vector<double> cpu, wall, main, overlayCpu, overlayMain;
};
} // namespace

// Both builds run under the same preloaded clock, taken from this executable's folder. otherBench
// goes to execl, which does not search PATH, so it has to be a path to the file.
void CompareWithBuild(const std::string& otherBench, int runs) {
    const std::string directory = SelfDirectory();
    const std::string benches[2] = {otherBench, directory + "/vornarium-bench"};
    const std::string shim = directory + "/libvornarium-frame-clock.so";
    const char* names[2] = {"other build", "this build"};
    std::printf(
        "\nThis build against %s: fresh processes, %d runs per side in alternating order, medians per "
        "frame\n",
        otherBench.c_str(), runs);
    std::printf(
        "  (after the overlay: frames %d..%d; the overlay: frames %d..%d; main thread: the thread that "
        "draws, CPU)\n",
        kSteadyFrom + 1, kSteadyTo, kOverlayFrom + 1, kOverlayTo);
    std::printf("  %-10s %-12s %9s %9s %12s %13s %13s\n", "size", "build", "CPU ms", "wall ms", "main thread",
                "overlay CPU", "overlay main");
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        PerFrame figures[2];
        for (int run = 0; run < runs; ++run)
            for (int k = 0; k < 2; ++k) {
                const int side = run % 2 == 0 ? k : 1 - k;
                const std::map<int, Clocks> c = RunChild(benches[side], shim, w, h);
                if (c.empty()) {
                    std::fprintf(stderr, "vornarium-bench: a probe of %s failed\n", benches[side].c_str());
                    return;
                }
                const Clocks &o0 = c.at(kOverlayFrom), &o1 = c.at(kOverlayTo);
                const Clocks &s0 = c.at(kSteadyFrom), &s1 = c.at(kSteadyTo);
                const double steady = kSteadyTo - kSteadyFrom, overlay = kOverlayTo - kOverlayFrom;
                PerFrame& f = figures[side];
                // The growth between two marks divided by the frames between them: CPU readings of
                // 900 ms at mark 151 and 2400 ms at mark 451 give 1500 / 300 = 5 ms per frame.
                f.cpu.push_back((s1.cpu - s0.cpu) / steady);
                f.wall.push_back((s1.wall - s0.wall) / steady);
                f.main.push_back((s1.main - s0.main) / steady);
                f.overlayCpu.push_back((o1.cpu - o0.cpu) / overlay);
                f.overlayMain.push_back((o1.main - o0.main) / overlay);
            }
        double m[2][5];
        for (int side = 0; side < 2; ++side) {
            const PerFrame& f = figures[side];
            m[side][0] = Median(f.cpu);
            m[side][1] = Median(f.wall);
            m[side][2] = Median(f.main);
            m[side][3] = Median(f.overlayCpu);
            m[side][4] = Median(f.overlayMain);
            std::printf("  %4dx%-5d %-12s %9.2f %9.2f %12.2f %13.2f %13.2f\n", w, h, names[side], m[side][0],
                        m[side][1], m[side][2], m[side][3], m[side][4]);
        }
        // This build's median over the other's: 4.5 ms against 6 ms prints 0.750, so below 1 this
        // build is the cheaper one.
        std::printf("  %-10s %-12s %9.3f %9.3f %12.3f %13.3f %13.3f\n", "", "ratio", m[1][0] / m[0][0],
                    m[1][1] / m[0][1], m[1][2] / m[0][2], m[1][3] / m[0][3], m[1][4] / m[0][4]);
    }
    std::printf(
        "Goals: CPU per frame at most 0.75 of the other build's at 1280x720 and 0.85 at 1920x1080.\n");
}
