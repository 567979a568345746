#pragma once

// The drawer's gem panel: eight picture tiles in two rows of four, most of them turned out of true, and for each
// a chain of one to three gems, each light, medium or dark. A go turns every tile clockwise a quarter turn for
// each step of darkness of its gems; the panel is solved when the go leaves all eight upright. Angles are in
// degrees, clockwise; a turn runs from the start angle to its end as plain numbers, without wrapping round.

#include <array>

namespace peakhaven {

struct DrawerGems {
    static constexpr int tiles = 8;    // 1 to 4 the top row, 5 to 8 the bottom row, from the left
    static constexpr int maxGems = 3;  // a chain, from the gem nearest its tile
    static constexpr int light = 1, medium = 2, dark = 3;
    static constexpr std::array<int, tiles + 1> chainLength{0, 2, 2, 2, 1, 1, 2, 3, 3};
    static constexpr int shortestLast = 800;  // the last tile stops after every other, and at least this late

    int drawn = 90;  // 90, 180 or 270, drawn at every visit: it turns tiles 1 and 7 further
    std::array<std::array<int, maxGems>, tiles + 1> gems{};  // by tile and gem: 1 light, 2 medium, 3 dark

    [[nodiscard]] static DrawerGems start(int drawn);
    [[nodiscard]] int startAngle(int tile) const;
    // A tap moves a gem one step darker, and from dark back to light.
    void tap(int tile, int gem);
    [[nodiscard]] int sum(int tile) const;
    [[nodiscard]] int finalAngle(int tile) const { return startAngle(tile) + 90 * sum(tile); }
    // Upright after one, two or three whole turns.
    [[nodiscard]] static bool upright(double angle);
    [[nodiscard]] bool wins() const;

    // A turn lasts a second for every whole turn of the angle it ends at, counted from 0.
    [[nodiscard]] static int turnTime(double angle) { return static_cast<int>(1000 * angle / 360); }
    // Tile 8 turns for this long instead of its own time, so that it stops last.
    [[nodiscard]] int lastTileTime() const;
};

}  // namespace peakhaven
