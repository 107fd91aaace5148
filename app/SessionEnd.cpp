// Signals come in through a pipe that a socket notifier reads, so that the
// program ends from its event loop and never inside a signal handler. The
// display's loss is met where Qt's platform plug-ins report it: both print a
// warning and end the process at once (X11 with exit(1), which would then
// run the static destructors on windows whose server is gone; Wayland with
// _exit(1), which would lose what the dialogs hold). The warning arrives in
// our message handler first; exit() calls from elsewhere (Xlib's handler of
// a lost connection) are met by an atexit handler. A run that has nothing
// to save says which display went and ends there.
#include "app/SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
std::function<void()> signalled;
std::function<void()> saveDialogs;
std::atomic<bool> saves{false};
std::atomic<bool> signalSeen{false}; // the event loop is ending on a signal
std::atomic<bool> saved{false};      // the lost display's save has run
DisplayLoss displayLoss = DisplayLoss::SaveAndEnd;
QtMessageHandler previousHandler = nullptr;

void NoteSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1); // a full pipe holds one already
    errno = savedErrno;
}

// Main thread: saves once and ends the process without any teardown.
void SaveAndEnd() {
    if (!saved.exchange(true) && saves && saveDialogs)
        saveDialogs();
    std::fflush(nullptr);
    _exit(0);
}

bool OnMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// The display is gone. On the main thread the save runs here; on another,
// the main thread is asked to run it and this one waits, since returning
// would let the plug-in end the process first. If the main thread is stuck
// in a call to the dead display, the process ends without the save.
void DisplayLost() {
    if (OnMainThread())
        SaveAndEnd();
    QMetaObject::invokeMethod(QCoreApplication::instance(), SaveAndEnd, Qt::QueuedConnection);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    std::fflush(nullptr);
    _exit(0);
}

bool StartsWith(const QString& text, const char* prefix) {
    return text.startsWith(QLatin1String(prefix));
}

// Several of Qt's threads may meet the broken connection at once: the
// first says it and ends the process, the others wait for that.
std::atomic_flag lossSaid = ATOMIC_FLAG_INIT;

[[noreturn]] void SayAndFail(const char* line) {
    if (lossSaid.test_and_set()) {
        for (;;)
            pause();
    }
    std::fputs(line, stderr);
    std::fflush(stderr);
    _exit(1);
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool x11Lost = StartsWith(message, "The X11 connection broke");
    const bool waylandLost = StartsWith(message, "The Wayland connection");
    if (displayLoss == DisplayLoss::SayAndFail && (x11Lost || waylandLost))
        SayAndFail(x11Lost ? "vornarium: the X server went away\n"
                           : "vornarium: the Wayland compositor went away\n");
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    if (type == QtWarningMsg && saves && (x11Lost || waylandLost))
        DisplayLost();
}

// exit() from inside the event loop comes from a library that lost the
// display; the static destructors must not run on its windows.
void EndInsteadOfExit() {
    if (saves && OnMainThread())
        SaveAndEnd();
}

} // namespace

void CatchEndingSignals() {
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        sigaction(number, &action, nullptr);
}

void WatchForSessionEnd(std::function<void()> onSignal, std::function<void()> save, DisplayLoss loss) {
    signalled = std::move(onSignal);
    saveDialogs = std::move(save);
    displayLoss = loss;
    if (signalPipe[0] >= 0) {
        auto* notifier =
            new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, [] {
            char bytes[16];
            while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
            }
            if (!signalSeen.exchange(true) && signalled)
                signalled();
        });
    }
    previousHandler = qInstallMessageHandler(WatchMessages);
    if (loss == DisplayLoss::SaveAndEnd)
        std::atexit(EndInsteadOfExit);
}

void SetSessionEndSaves(bool on) {
    saves = on;
}
