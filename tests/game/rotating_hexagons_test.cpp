// The hexagon picture's rules: a sixth of a turn a touch, whole turns back to upright, and the picture whole only
// with every tile at its own angle.
#include "chapters/chapter2/rotating_hexagons.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

TEST(Hexagons, ATileTurnsASixthATouchAndComesBackUpright) {
    Hexagons board;
    const int angles[] = {60, 120, 180, 240, 300, 0, 60};
    for (const int angle : angles) {
        board.turn(3);
        EXPECT_EQ(board.angle(3), angle);
    }
    for (std::size_t tile = 0; tile < Hexagons::tiles; ++tile) {
        if (tile == 3) continue;
        EXPECT_EQ(board.angle(tile), 0) << "tile " << tile;
    }
}

// Touches per tile, from upright: centre, top, upper right, lower right, bottom, lower left, upper left.
TEST(Hexagons, WholeOnlyWithEveryTileAtItsAngle) {
    struct Case {
        std::vector<int> touches;
        bool whole;
    };
    const Case cases[] = {
        {{4, 1, 3, 1, 4, 5, 1}, true},                                    // the nineteen touches
        {{10, 1, 3, 7, 4, 5, 13}, true},                                  // whole turns on the way change nothing
        {{0, 0, 0, 0, 0, 0, 0}, false},  {{4, 1, 3, 1, 4, 5, 0}, false},  // one tile short
        {{4, 1, 3, 1, 4, 5, 2}, false},                                   // one tile past
        {{1, 4, 3, 1, 4, 5, 1}, false},                                   // the centre's and the top's angles swapped
    };
    for (const Case& c : cases) {
        Hexagons board;
        for (std::size_t tile = 0; tile < Hexagons::tiles; ++tile) {
            for (int touch = 0; touch < c.touches[tile]; ++touch) board.turn(tile);
        }
        EXPECT_EQ(board.whole(), c.whole) << ::testing::PrintToString(c.touches);
    }
}

TEST(Hexagons, TheOwlsMovesStandAtTheSolutionAndUpright) {
    Hexagons board;
    board.turn(2);
    board.solve();
    EXPECT_TRUE(board.whole());
    const int angles[] = {240, 60, 180, 60, 240, 300, 60};
    for (std::size_t tile = 0; tile < Hexagons::tiles; ++tile) EXPECT_EQ(board.angle(tile), angles[tile]);
    board.reset();
    for (std::size_t tile = 0; tile < Hexagons::tiles; ++tile) EXPECT_EQ(board.angle(tile), 0);
}

}  // namespace
}  // namespace peakhaven
