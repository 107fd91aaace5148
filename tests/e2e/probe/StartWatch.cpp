// Watches a program's start from the X server's side: covers the screen with
// a magenta window of its own, starts the program, and samples the screen
// (one row and one column through its centre) as fast as the server answers
// until a picture appears that is neither the cover nor plain black.
//
// Until the program draws, the screen shows the cover: a window mapped with
// no content of its own leaves the pixels under it as they were. So a sample
// that is all black means the program showed a black window.
//
//   vornarium-start-watch SECONDS PROGRAM [ARGUMENT...]
//
// Prints one line: "mapped MS picture MS black N samples N" (milliseconds
// from the start of the program to its first mapped top-level window and to
// its first picture; N black samples of M). The program is killed at the end.
// Exit code: 0 a picture and no black sample, 1 a black sample, 2 no picture
// in time or the program ended first, 3 a set-up failure.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

enum class Sample { Cover, Black, Picture };

// One row and one column through the centre of the screen. A sample is a
// picture when most of it is neither black nor the cover, so a frame that is
// still half cover (or a black strip in a picture) does not count as one.
Sample TakeSample(Display* display, Window root, int width, int height, unsigned long cover) {
    int black = 0, covered = 0, total = 0;
    XImage* row = XGetImage(display, root, 0, height / 2, width, 1, AllPlanes, ZPixmap);
    XImage* column = XGetImage(display, root, width / 2, 0, 1, height, AllPlanes, ZPixmap);
    for (XImage* image : {row, column}) {
        if (image == nullptr)
            continue;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y) & 0xffffff;
                black += pixel == 0;
                covered += pixel == cover;
                ++total;
            }
        XDestroyImage(image);
    }
    if (total == 0 || covered * 2 > total)
        return Sample::Cover;
    if (black == total)
        return Sample::Black;
    return black * 2 > total ? Sample::Cover : Sample::Picture; // neither yet: keep watching
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vornarium-start-watch SECONDS PROGRAM [ARGUMENT...]\n");
        return 3;
    }
    const double limitMs = std::atof(argv[1]) * 1000;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "vornarium-start-watch: cannot open the display\n");
        return 3;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    if (DefaultDepth(display, screen) < 24) {
        std::fprintf(stderr, "vornarium-start-watch: needs a 24-bit screen\n");
        return 3;
    }
    const unsigned long magenta = 0xff00ff;

    // The cover: above everything, unmanaged, filled by the server.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = magenta;
    attributes.event_mask = ExposureMask;
    const Window cover =
        XCreateWindow(display, root, 0, 0, width, height, 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, cover);
    XEvent event;
    XWindowEvent(display, cover, ExposureMask, &event);
    XSync(display, False);
    XSelectInput(display, root, SubstructureNotifyMask);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "vornarium-start-watch: cannot run %s\n", argv[2]);
        _exit(127);
    }
    if (child < 0)
        return 3;

    double mappedMs = -1, pictureMs = -1;
    int blackSamples = 0, emptySamples = 0, samples = 0, status = 0;
    bool ended = false;
    // The map of a top-level window of the program. Once it has arrived,
    // every sample was taken after the server mapped the window.
    const auto noteMaps = [&] {
        while (XPending(display) > 0) {
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.window != cover && !event.xmap.override_redirect &&
                mappedMs < 0)
                mappedMs = MsSince(start);
        }
    };
    while (pictureMs < 0 && MsSince(start) < limitMs) {
        noteMaps();
        const bool mapped = mappedMs >= 0;
        const Sample sample = TakeSample(display, root, width, height, magenta);
        ++samples;
        if (sample == Sample::Black)
            ++blackSamples;
        else if (sample == Sample::Cover && mapped)
            ++emptySamples;
        else if (sample == Sample::Picture)
            pictureMs = MsSince(start);
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        usleep(1000); // leaves the CPU to the program and the server between samples
    }
    XSync(display, False);
    noteMaps();
    if (pictureMs >= 0 && mappedMs > pictureMs)
        mappedMs = pictureMs; // the map arrived after the sample that showed it
    std::printf("mapped %.0f picture %.0f black %d empty %d samples %d\n", mappedMs, pictureMs, blackSamples,
                emptySamples, samples);
    if (!ended) {
        kill(child, SIGKILL);
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    XDestroyWindow(display, cover);
    XCloseDisplay(display);
    if (blackSamples > 0 || emptySamples > 0)
        return 1;
    return pictureMs < 0 ? 2 : 0;
}
