// Whether a tank can be seen: its rectangle on the desktop against the
// rectangles of the windows stacked above it. Pure arithmetic, so that the
// window system's reader (platform/x11/StackingCover.h) stays a thin layer
// and the rule itself is tested on its own.
#pragma once

#include <vector>

// A rectangle in desktop pixels, x and y its top left corner. A width or
// height of 0 or less is empty.
struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const DesktopRect&) const = default;
};

// True when the rectangles above, together, cover every pixel of tank. An
// empty tank counts as covered (nothing of it can be seen); a tank with one
// pixel left free is not: covering half of a tank, or all but its edge,
// keeps it drawing.
bool WhollyCovered(const DesktopRect& tank, const std::vector<DesktopRect>& above);
