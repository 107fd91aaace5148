// The aquarium's right-click menu: its five items and the call that runs it.
#pragma once

#include "ui/CIconMenu.h"

struct AquariumMenuEntry {
    int commandId;
    IconMenuItem item;
};

// The items in menu order.
extern const AquariumMenuEntry kAquariumMenuEntries[5];

// Builds the menu, opens it at globalPos and waits until it closes. Returns
// the chosen command id, 0 when the menu was closed without a choice. The
// owner is the tank clicked: the menu is its popup, on its screen, and takes
// the keyboard from it (on Wayland a popup must name the window it belongs to).
int RunAquariumPopupMenu(const QPoint& globalPos, QWidget* owner = nullptr);
