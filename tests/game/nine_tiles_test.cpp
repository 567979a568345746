// The nine-tile rules: a knob turns its four tiles clockwise, and twelve layouts make every line add up to six.
#include "chapters/chapter1/nine_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

namespace peakhaven {
namespace {

using Sums = std::array<int, 6>;  // rows 1 to 3, then columns 1 to 3

// The order must match the expected Sums in the tables, rows first, as the arrays are compared
// place by place.
Sums sumsOf(const NineTiles& board) {
    return {board.row(1), board.row(2), board.row(3), board.column(1), board.column(2), board.column(3)};
}

// Plays the knobs in the order given on a fresh start board; an empty list gives the start itself.
NineTiles after(const std::vector<int>& knobs) {
    NineTiles board = NineTiles::start();
    for (int knob : knobs) board.turn(knob);
    return board;
}

TEST(NineTiles, TurnsGiveTheseSums) {
    struct Case {
        std::vector<int> knobs;
        Sums sums;
    };
    // Knob 1 shows how the sums shift: the start reads 1 1 1, 2 2 2, 3 3 3, and the turn makes it
    // 2 1 1, 2 1 2, 3 3 3, so rows give 4, 5, 9 and columns 7, 5, 6. Four turns of one knob bring
    // its tiles home.
    const Case cases[] = {
        {{}, {3, 6, 9, 6, 6, 6}},
        {{1}, {4, 5, 9, 7, 5, 6}},
        {{2}, {4, 5, 9, 6, 7, 5}},
        {{3}, {3, 7, 8, 7, 5, 6}},
        {{4}, {3, 7, 8, 6, 7, 5}},
        {{1, 1, 1, 1}, {3, 6, 9, 6, 6, 6}},
        {{1, 3, 1, 1, 3}, {6, 6, 6, 6, 6, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(sumsOf(after(c.knobs)), c.sums) << c.knobs.size() << " turns";
}

TEST(NineTiles, AKnobMovesEachOfItsTilesOneCellClockwise) {
    const NineTiles board = after({1});
    EXPECT_EQ(board.cellOf(1), 2);
    EXPECT_EQ(board.cellOf(2), 5);
    EXPECT_EQ(board.cellOf(5), 4);
    EXPECT_EQ(board.cellOf(4), 1);
    EXPECT_EQ(board.cellOf(9), 9);
}

TEST(NineTiles, TheShortestWinReadsTheseRows) {
    const NineTiles board = after({1, 3, 1, 1, 3});
    // Cells count from 1, so the leading 0 only fills index 0.
    const std::array<int, 10> values{0, 2, 3, 1, 3, 1, 2, 1, 2, 3};
    for (int cell = 1; cell <= NineTiles::cells; ++cell) EXPECT_EQ(board.value(cell), values[cell]) << cell;
    EXPECT_TRUE(board.solved());
    EXPECT_TRUE(NineTiles::solution().solved());
    EXPECT_FALSE(NineTiles::start().solved());
}

// Tiles of one value are alike, so a layout is the values on the cells.
TEST(NineTiles, AllLayoutsAreReachableTwelveWinAndTheNearestIsFiveTurnsAway) {
    const auto valuesOf = [](const NineTiles& board) {
        std::array<int, NineTiles::cells + 1> values{};
        for (int cell = 1; cell <= NineTiles::cells; ++cell) values[cell] = board.value(cell);
        return values;
    };
    // The map is both the record of layouts seen and their fewest turns. The queue hands layouts
    // out nearest first, so the first distance stored for a layout is its least.
    std::map<std::array<int, NineTiles::cells + 1>, int> distance{{valuesOf(NineTiles::start()), 0}};
    std::queue<NineTiles> open;
    open.push(NineTiles::start());
    std::vector<int> wins;
    while (!open.empty()) {
        const NineTiles board = open.front();
        open.pop();
        const int here = distance[valuesOf(board)];
        if (board.solved()) wins.push_back(here);
        for (int knob = 1; knob <= NineTiles::knobs; ++knob) {
            NineTiles next = board;
            next.turn(knob);
            // The insertion fails for a layout already seen, which keeps it out of the queue and
            // lets the search end.
            if (distance.emplace(valuesOf(next), here + 1).second) open.push(next);
        }
    }
    // Nine tiles with three of each value give 9! / (3! * 3! * 3!) = 1680 different layouts.
    EXPECT_EQ(distance.size(), 1680U);
    EXPECT_EQ(wins.size(), 12U);
    EXPECT_EQ(std::ranges::min(wins), 5);
    EXPECT_EQ(std::ranges::max(wins), 7);
}

}  // namespace
}  // namespace peakhaven
