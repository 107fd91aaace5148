// The tank population: the layout of the kinds over the slots and the start
// positions of the 50 fish records.
#include "fish/Population.h"

#include "platform/Random.h"

#include <algorithm>

int LayOutKinds(const std::int32_t counts[kKindCount], KindRange ranges[kKindCount]) {
    int next = 0;
    for (int k = 0; k < kKindCount; ++k) {
        const int wanted = std::max(0, static_cast<int>(counts[k]));
        const int count = std::min(wanted, kFishSlots - next); // trims the last kinds past 50
        ranges[k] = {next, count};
        next += count;
    }
    return next;
}

void PlaceFish(std::span<CFish, kFishSlots> fish, const CTerrain& grid, const TankBounds& tank,
               RandomGenerator& random) {
    for (CFish& f : fish) {
        const int a = random.Next() % 50; // height above the floor
        const int b = random.Next() % 20; // depth offset
        // A grid that could not be built has no rows: the draws are still made
        // so that the sequence stays the same, and the fish starts at the origin.
        const int i = grid.rows > 0 ? random.Next() % grid.rows : (random.Next(), 0);
        const int j = random.Next() % 30 + 15;
        for (int unused = 0; unused < 7; ++unused)
            random.Next();
        const FloorPoint g = grid.PointOrOrigin(i, j);
        f.posX = g.x;
        f.posY = tank.bottom - g.y + a + 10;
        f.posZ = g.z + tank.back + b;
        f.SetBounds(tank.left, tank.right, tank.top, tank.bottom, tank.back + 9, tank.front);
    }
}
