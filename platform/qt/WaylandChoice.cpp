/*
 * Picks Qt's Wayland plug-in from three environment variables, an empty one counting as unset.
 */
#include "platform/qt/WaylandChoice.h"

#include <cstdlib>

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

void ChooseWaylandWithoutX() {
    // Overwrites, since the variable may exist but be empty.
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && Set("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "wayland", 1);
}
