/*
 * Holds the panel's starting gems and works out, from each tile's start angle and the sum of its
 * gems, where a go leaves it. A tap changes only the gems; the final angles, the win and the stop
 * time are computed from them whenever they are asked for.
 */
#include "chapters/chapter1/drawer_gems.h"

namespace peakhaven {

namespace {

constexpr std::array<int, DrawerGems::tiles + 1> fixedStart{0, 90, 90, 180, 180, 90, 270, 180, 270};

}  // namespace

DrawerGems DrawerGems::start(int drawn) {
    DrawerGems panel;
    panel.drawn = drawn;
    panel.gems = {{
        {},
        {light, medium},
        {dark, dark},
        {light, medium},
        {medium},
        {dark},
        {light, dark},
        {light, light, dark},
        {dark, medium, medium},
    }};
    return panel;
}

int DrawerGems::startAngle(int tile) const {
    if (tile == 1) return drawn + 90;
    if (tile == 7) return drawn + 180;
    return fixedStart[tile];
}

void DrawerGems::tap(int tile, int gem) {
    if (tile < 1 || tile > tiles || gem < 0 || gem >= chainLength[tile]) return;
    int& state = gems[tile][gem];
    // Light goes from 1 to 2, medium from 2 to 3, and dark comes round as 3 % 3 + 1 = 1.
    state = state % dark + 1;
}

int DrawerGems::sum(int tile) const {
    int total = 0;
    for (int gem = 0; gem < chainLength[tile]; ++gem) total += gems[tile][gem];
    return total;
}

bool DrawerGems::upright(double angle) {
    return (angle >= 350 && angle <= 365) || (angle >= 710 && angle <= 725) || (angle >= 1070 && angle <= 1085);
}

bool DrawerGems::wins() const {
    for (int tile = 1; tile <= tiles; ++tile) {
        if (!upright(finalAngle(tile))) return false;
    }
    return true;
}

int DrawerGems::lastTileTime() const {
    int last = shortestLast;
    for (int tile = 1; tile <= tiles; ++tile) {
        const int time = turnTime(finalAngle(tile));
        // With all tiles ending at 360, the first takes this from 800 to 1200 ms and the others,
        // at 1000, leave it there.
        if (time >= last) last = time + 200;
    }
    return last;
}

}  // namespace peakhaven
