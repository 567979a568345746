// The pick-two-and-swap rules of the wedges, the three pictures and the lava pipes: the board as it stands
// decides, and a reset or a repeated pick leaves nothing marked.
#include "chapters/chapter3/swap_board.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace peakhaven {
namespace {

using Swaps = std::vector<std::pair<int, int>>;

// Plays each pair as two picks: the first must mark its slot, and the second must swap and report
// both slots in the order picked. The board must have no mark and must not be right yet, or the
// first pick fails. A failed ASSERT leaves only this function, and the calling test goes on.
void apply(SwapBoard& board, const Swaps& swaps) {
    for (auto [a, b] : swaps) {
        ASSERT_EQ(board.pick(a).kind, SwapPick::mark) << a;
        ASSERT_EQ(board.pick(b), (SwapPick{SwapPick::swap, a, b})) << a << " and " << b;
    }
}

// Rows and columns count from 1 and cells run row by row, five to a row: cell(2, 3) is 5 * 1 + 3 =
// 8 and cell(5, 5) is 25.
constexpr int cell(int row, int column) { return 5 * (row - 1) + column; }

struct Case {
    const char* name;
    const SwapPuzzle& puzzle;
    Swaps swaps;  // from the start layout; only the last one makes the board right
};

// Built once and shared by the tests below. The lava entry must stay last, because the flow tests
// take its swaps through back(). The wedges appear twice since more than one layout of theirs
// counts as right.
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"wedges, home order", SwapPuzzle::wedges(), {{1, 2}, {2, 6}, {4, 8}, {8, 9}}},
        // Piece 1 in slot 2 and so on round to piece 10 in slot 1.
        {"wedges, turned one slot", SwapPuzzle::wedges(), {{1, 10}, {3, 6}, {4, 6}, {5, 8}, {6, 8}, {7, 10}, {8, 10}}},
        {"pictures",
         SwapPuzzle::pictures(),
         {{13, 1}, {13, 19}, {19, 2}, {17, 5}, {14, 6}, {18, 7}, {11, 9}, {15, 10}, {18, 16}}},
        // Tiles 2-1 and 2-6 go home and leave again: having been right once counts for nothing.
        {"pictures, two tiles home and out again",
         SwapPuzzle::pictures(),
         {{10, 15}, {10, 15}, {17, 5}, {11, 9}, {14, 6}, {18, 7}, {18, 16}, {13, 1}, {13, 19}, {2, 19}, {10, 15}}},
        {"lava",
         SwapPuzzle::lava(),
         {{cell(2, 3), cell(1, 3)},
          {cell(1, 3), cell(1, 4)},
          {cell(1, 2), cell(1, 4)},
          {cell(4, 3), cell(3, 2)},
          {cell(5, 5), cell(1, 5)},
          {cell(3, 4), cell(5, 3)},
          {cell(3, 1), cell(4, 1)},
          {cell(5, 1), cell(2, 1)}}},
    };
    return all;
}

TEST(SwapBoard, OnlyTheLastSwapOfEachSolutionMakesTheBoardRight) {
    for (const Case& c : cases()) {
        SwapBoard board(c.puzzle);
        EXPECT_FALSE(board.solved()) << c.name << ", start";
        for (std::size_t i = 0; i < c.swaps.size(); ++i) {
            apply(board, {c.swaps[i]});
            // True only at the last index: with the four swaps of the first wedges case, the board
            // must still be wrong after swaps 1, 2 and 3.
            EXPECT_EQ(board.solved(), i + 1 == c.swaps.size()) << c.name << ", swap " << i + 1;
        }
        // A right board takes no more picks, so it cannot be made wrong by a stray touch.
        const SwapBoard won = board;
        EXPECT_EQ(board.pick(1).kind, SwapPick::none) << c.name;
        EXPECT_EQ(board, won) << c.name;
        board.reset();
        // A reset must also lift the refusal of picks that a right board has, and bring back the
        // start layout.
        EXPECT_EQ(board, SwapBoard(c.puzzle)) << c.name;
    }
}

TEST(SwapBoard, ResetAndARepeatedPickLeaveNothingMarked) {
    for (const Case& c : cases()) {
        SwapBoard board(c.puzzle);
        apply(board, {c.swaps.front()});
        const SwapBoard swapped = board;

        // Slots 4 and 7 suit every puzzle here: both are on each board, and on the lava board
        // neither is the source, which is cell 13. The 0 stands where a swap would report its
        // second slot.
        EXPECT_EQ(board.pick(4), (SwapPick{SwapPick::mark, 4, 0})) << c.name;
        EXPECT_EQ(board.pick(4), (SwapPick{SwapPick::giveUp, 4, 0})) << c.name;
        EXPECT_EQ(board, swapped) << c.name;

        board.pick(4);
        board.reset();
        EXPECT_EQ(board.marked(), 0) << c.name;
        // Had the mark on 4 outlived the reset, this pick would have been a swap of 4 and 7.
        EXPECT_EQ(board.pick(7).kind, SwapPick::mark) << c.name << ": the pick before the reset is gone";
        board.reset();
        EXPECT_EQ(board, SwapBoard(c.puzzle)) << c.name;
    }
}

TEST(SwapBoard, TheOwlSolvesFromAnyBoardAndDropsTheMark) {
    for (const Case& c : cases()) {
        SwapBoard board(c.puzzle);
        // One swap takes the board off its start layout without making it right, as each solution
        // has more than one, so the next pick still leaves a mark for the owl to drop.
        apply(board, {c.swaps.front()});
        board.pick(2);
        board.solve();
        EXPECT_TRUE(board.solved()) << c.name;
        EXPECT_EQ(board.marked(), 0) << c.name;
    }
}

TEST(SwapBoard, PicksOffTheBoardOrOnTheSourceDoNothing) {
    struct Refused {
        const SwapPuzzle& puzzle;
        int slot;
    };
    // The numbers lie just outside the boards, which have 10, 19 and 25 slots; the last entry is
    // the lava source, on the board but fixed.
    const Refused refused[] = {
        {SwapPuzzle::wedges(), 0}, {SwapPuzzle::wedges(), 11},       {SwapPuzzle::pictures(), 20},
        {SwapPuzzle::lava(), 26},  {SwapPuzzle::lava(), cell(3, 3)},
    };
    for (const Refused& r : refused) {
        SwapBoard board(r.puzzle);
        EXPECT_EQ(board.pick(r.slot).kind, SwapPick::none) << r.slot;
        board.pick(1);
        // The same slot is refused as a second pick too, and slot 1 stays marked: a refused pick
        // neither swaps nor gives up the first one.
        EXPECT_EQ(board.pick(r.slot).kind, SwapPick::none) << r.slot;
        EXPECT_EQ(board.marked(), 1) << r.slot;
    }
}

TEST(LavaFlow, TheOrbsLightAlongTheShortestSolution) {
    using O = std::array<bool, 4>;  // top left, top right, bottom right, bottom left
    const Swaps& swaps = cases().back().swaps;
    // One row for each swap, so row i is the state after swap i + 1. The orbs come on at swaps 3,
    // 5, 6 and 8, and none goes out again on the way.
    const O orbsAfter[] = {
        {false, false, false, false}, {false, false, false, false}, {true, false, false, false},
        {true, false, false, false},  {true, false, true, false},   {true, true, true, false},
        {true, true, true, false},    {true, true, true, true},
    };
    SwapBoard board(SwapPuzzle::lava());
    for (std::size_t i = 0; i < swaps.size(); ++i) {
        apply(board, {swaps[i]});
        // The flow is worked out afresh from the board after each swap.
        EXPECT_EQ(LavaFlow::of(board).orbs, orbsAfter[i]) << "swap " << i + 1;
    }
}

TEST(LavaFlow, TheseCellsCarryLava) {
    struct Flow {
        const char* name;
        Swaps swaps;
        std::vector<int> lit;
    };
    const Flow flows[] = {
        // The corner left of the source leads up into a straight pipe lying across.
        {"start", {}, {cell(3, 2), cell(3, 3)}},
        {"solved",
         cases().back().swaps,
         {cell(1, 1), cell(1, 2), cell(1, 3), cell(1, 4), cell(1, 5), cell(2, 3), cell(2, 4), cell(3, 1), cell(3, 2),
          cell(3, 3), cell(3, 4), cell(4, 1), cell(4, 3), cell(4, 4), cell(5, 1), cell(5, 4), cell(5, 5)}},
    };
    for (const Flow& f : flows) {
        SwapBoard board(SwapPuzzle::lava());
        // The start case has no swaps, so the board stays as built.
        apply(board, f.swaps);
        std::vector<int> lit;
        const LavaFlow flow = LavaFlow::of(board);
        // Cells are gathered in rising order, so the expected lists must be written row by row as
        // well. The flow is indexed by the cell number itself, from 1. Even on the solved board
        // only 17 of the 25 cells carry lava.
        for (int c = 1; c <= 25; ++c)
            if (flow.lit[static_cast<std::size_t>(c)]) lit.push_back(c);
        EXPECT_EQ(lit, f.lit) << f.name;
    }
}

TEST(LavaFlow, TheOwlLaysTheKindsOfTheKnownSolution) {
    SwapBoard owl(SwapPuzzle::lava());
    owl.solve();
    SwapBoard byHand(SwapPuzzle::lava());
    apply(byHand, cases().back().swaps);
    // Compares the kind of pipe in each cell and not which piece it is, so two pipes of one kind
    // may stand in each other's places.
    for (int c = 1; c <= 25; ++c) EXPECT_EQ(owl.kindIn(c), byHand.kindIn(c)) << c;
}

}  // namespace
}  // namespace peakhaven
