// A run ended from outside: a signal (SIGTERM from a session manager, SIGHUP
// when the terminal goes, SIGINT from Ctrl+C) or the loss of its display at
// logout. For the windowed program each ends the run as Exit does: what the
// modeless dialogs hold is saved, and the process ends with exit code 0,
// without tearing down windows whose display may be gone. The idle watcher,
// which has nothing to save, ends on a signal with exit code 0 and on the
// loss of its display with 1.
#pragma once

#include <functional>

// Routes SIGTERM, SIGHUP and SIGINT into a pipe read by the event loop
// (call before the QApplication exists, so that a signal that arrives
// during start-up waits in the pipe). Async-signal-safe on every thread.
void CatchEndingSignals();

// What the loss of the display (X11 or Wayland, whose plug-ins end the
// process on their own) does.
enum class DisplayLoss {
    // While the event loop runs (SetSessionEndSaves), the save given runs,
    // on the main thread where it can, and the process then ends at once
    // with exit code 0.
    SaveAndEnd,
    // From the call on, the process ends at once with exit code 1 after one
    // line in the program's words ("vornarium: the X server went away") in
    // place of Qt's warning; nothing is saved.
    SayAndFail,
};

// Once the QApplication exists: a signal caught above calls onSignal on the
// main thread from the event loop (which should then end as after Escape);
// the loss of the display does what loss says.
void WatchForSessionEnd(std::function<void()> onSignal, std::function<void()> save,
                        DisplayLoss loss = DisplayLoss::SaveAndEnd);

// While true, a loss of the display runs the save given above. The event
// loop sets it for its run; outside it nothing is left to save.
void SetSessionEndSaves(bool saves);
