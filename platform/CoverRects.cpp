#include "platform/CoverRects.h"

#include <algorithm>

// The tank is cut into the cells of the grid that every edge of every
// covering rectangle (clipped to the tank) draws across it; inside one cell
// each rectangle covers all of it or none, so one corner per cell decides.
// A few windows make a few dozen cells: the cost is nothing next to a frame.
bool WhollyCovered(const DesktopRect& tank, const std::vector<DesktopRect>& above) {
    if (tank.Empty())
        return true;
    const int right = tank.x + tank.width, bottom = tank.y + tank.height;
    std::vector<int> xs{tank.x, right}, ys{tank.y, bottom};
    for (const DesktopRect& r : above) {
        if (r.Empty())
            continue;
        xs.insert(xs.end(), {std::clamp(r.x, tank.x, right), std::clamp(r.x + r.width, tank.x, right)});
        ys.insert(ys.end(), {std::clamp(r.y, tank.y, bottom), std::clamp(r.y + r.height, tank.y, bottom)});
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j)
            if (std::none_of(above.begin(), above.end(),
                             [&](const DesktopRect& r) { return !r.Empty() && r.Contains(xs[i], ys[j]); }))
                return false;
    return true;
}
