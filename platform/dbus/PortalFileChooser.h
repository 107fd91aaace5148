// The desktop's own file chooser through the XDG desktop portal
// (org.freedesktop.portal.FileChooser.OpenFile on the session bus). The
// call and the wait for its answer run on the caller's thread with a bus
// connection of their own; the program runs it on a worker, so the tanks
// draw on while the user chooses. Where no portal answers, the program uses
// its own chooser.
#pragma once

#include <atomic>
#include <string>
#include <vector>

enum class PortalAnswer { Unavailable, Cancelled, Chosen };

struct PortalChoice {
    std::string parentWindow; // "x11:<hex id>", or "" when there is none
    std::string title;
    std::string filterName;            // "Pictures"
    std::vector<std::string> patterns; // "*.png", "*.PNG", ...
    std::string currentFolder;         // bytes; "" for the portal's own choice
};

// Whether a session bus is named at all (the bus address, or a socket at
// $XDG_RUNTIME_DIR/bus): without one no portal can answer, and libdbus
// would start a bus of its own (autolaunch) just to ask.
bool SessionBusNamed();

// Asks the portal; Chosen with the file's bytes in chosen. Unavailable when
// there is no session bus or no portal on it (within a few seconds), and
// when abandon is set while waiting (the caller went away).
PortalAnswer ChooseWithPortal(const PortalChoice& choice, std::string& chosen,
                              const std::atomic<bool>& abandon);

// The bytes of a "file://" URI's path (percent escapes decoded); "" for
// another scheme.
std::string PathOfFileUri(const std::string& uri);
