// The idle watcher's tanks coming and going many times: prints the resident
// memory and the open file descriptors after the first cycles and then at
// every tenth of the run, so that a leak shows as a rising column. Each
// cycle is a full show (every screen's tank started up and drawn for a few
// frames) and hide (the tanks deleted), driven by an idle source of its own.
// Needs an X server in DISPLAY; the settings are read, never written.
//   vornarium-saver-cycles [CYCLES]     (default 1000)
#include "app/IdleWatcher.h"
#include "platform/ReadOnlyRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>

namespace {

class ManualSource final : public IdleSource {
public:
    std::string Name() const override { return "manual"; }
    void Watch(std::chrono::milliseconds) override {}
};

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(dir))
            count += entry->d_name[0] != '.';
        closedir(dir);
    }
    return count - 1; // the one opendir holds
}

void Run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    readOnlyRun = true;
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    NoIdleInhibitors inhibitors;
    IdleWatcher watcher(std::make_unique<ManualSource>(), inhibitors,
                        [] { return std::chrono::minutes(10); });
    watcher.Start({});
    QElapsedTimer clock;
    clock.start();
    std::printf("%8s %12s %6s %10s\n", "cycles", "resident KiB", "fds", "seconds");
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        watcher.OnIdle();
        Run(100); // the other screens' tanks and a few frames
        watcher.OnActive();
        Run(200); // the watcher weighs the report, hides, deletes
        if (watcher.TanksShown()) {
            std::fprintf(stderr, "vornarium-saver-cycles: the tanks did not go in cycle %d\n", cycle);
            return 1;
        }
        if (cycle <= 3 || cycle % std::max(cycles / 10, 1) == 0)
            std::printf("%8d %12ld %6d %10.1f\n", cycle, ResidentKiB(), OpenDescriptors(),
                        clock.elapsed() / 1000.0);
        std::fflush(stdout);
    }
    return 0;
}
