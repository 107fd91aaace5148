// A library the frame benchmarks preload into a program they measure, so
// that any build, an older one included, is measured the same way without
// being changed:
// - it counts buffer swaps (the frames a windowed program shows) into a small
//   file named by VORNARIUM_SWAP_COUNT_FILE, shared mapped, which a script
//   reads while the program runs (bench/window_cpu.sh);
// - it counts glFinish calls, with which every frame of the scene ends, and
//   at the counts listed in VORNARIUM_FRAME_MARKS ("2 101 ...") appends a
//   line "mark N WALL-MS CPU-MS MAIN-THREAD-MS" to the file named by
//   VORNARIUM_FRAME_CLOCK_FILE: the wall clock, the process's CPU (all its
//   threads, the renderer's workers included) and the CPU of the thread
//   that draws (vornarium-bench --against).
#include <GL/glx.h>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
std::atomic<std::uint64_t>* swapCount = nullptr;
// Plain data: the constructor below may run before any C++ object here is built.
constexpr int kMaxMarks = 16;
long marks[kMaxMarks];
int markCount = 0;
long finishCount = 0;
std::FILE* clockFile = nullptr;

double Milliseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

__attribute__((constructor)) void Start() {
    if (const char* path = std::getenv("VORNARIUM_SWAP_COUNT_FILE")) {
        const int fd = open(path, O_RDWR | O_CREAT, 0600);
        if (fd >= 0) {
            if (ftruncate(fd, sizeof(std::uint64_t)) == 0) {
                void* p = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                if (p != MAP_FAILED)
                    swapCount = static_cast<std::atomic<std::uint64_t>*>(p);
            }
            close(fd);
        }
    }
    const char* list = std::getenv("VORNARIUM_FRAME_MARKS");
    const char* path = std::getenv("VORNARIUM_FRAME_CLOCK_FILE");
    if (list && path) {
        char* end = nullptr;
        for (long n = std::strtol(list, &end, 10); end != list && markCount < kMaxMarks;
             n = std::strtol(list, &end, 10)) {
            marks[markCount++] = n;
            list = end;
        }
        clockFile = std::fopen(path, "a");
    }
}
} // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    using Swap = void (*)(Display*, GLXDrawable);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    if (real)
        real(display, drawable);
    if (swapCount)
        swapCount->fetch_add(1, std::memory_order_relaxed);
}

extern "C" void glFinish() {
    using Finish = void (*)();
    static const Finish real = reinterpret_cast<Finish>(dlsym(RTLD_NEXT, "glFinish"));
    if (real)
        real();
    ++finishCount;
    bool marked = false;
    for (int i = 0; i < markCount; ++i)
        marked = marked || marks[i] == finishCount;
    if (clockFile && marked) {
        std::fprintf(clockFile, "mark %ld %.3f %.3f %.3f\n", finishCount, Milliseconds(CLOCK_MONOTONIC),
                     Milliseconds(CLOCK_PROCESS_CPUTIME_ID), Milliseconds(CLOCK_THREAD_CPUTIME_ID));
        std::fflush(clockFile);
    }
}
