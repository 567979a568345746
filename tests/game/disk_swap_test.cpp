// The disk-swap rules: steps along the sides of the squares, jumps through the middle, and one winning layout.
#include "chapters/chapter1/disk_swap.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <vector>

namespace peakhaven {
namespace {

// The board after these moves, each given by the cell the moving disk leaves.
DiskBoard after(const std::vector<int>& moves) {
    DiskBoard board = DiskBoard::start();
    for (int from : moves) EXPECT_TRUE(board.move(from)) << "no move from " << from;
    return board;
}

TEST(DiskBoard, EachDiskGoesOnlyWhereASideOrAJumpLeadsIntoTheEmptyCell) {
    struct Case {
        std::vector<int> before;
        int from;
        std::optional<int> to;
    };
    const Case cases[] = {
        {{}, 1, 4},  // along a side into the empty middle
        {{}, 6, 4},
        {{}, 2, 4},
        {{}, 7, 4},
        {{}, 3, std::nullopt},  // a diagonal of the left square
        {{}, 5, std::nullopt},  // a diagonal of the right square
        {{}, 4, std::nullopt},  // no disk there
        {{1}, 7, 1},            // a jump through the middle, over the disk there
        {{1}, 3, 1},
        {{1}, 6, std::nullopt},  // its jump leads to 2, which is taken
        {{1, 7}, 4, 7},          // the middle steps to any corner
        {{6}, 2, 6},             // the other jump
        {{6}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const DiskBoard board = after(c.before);
        EXPECT_EQ(board.target(c.from), c.to) << "from " << c.from << " after " << c.before.size() << " moves";
    }
}

TEST(DiskBoard, AMoveWithoutATargetChangesNothing) {
    DiskBoard board = DiskBoard::start();
    EXPECT_FALSE(board.move(3));
    EXPECT_EQ(board, DiskBoard::start());
}

TEST(DiskBoard, TheShortestSwapTakesFifteenMoves) {
    const DiskBoard board = after({1, 7, 4, 2, 5, 7, 4, 6, 3, 1, 7, 4, 2, 6, 4});
    EXPECT_TRUE(board.solved());
    EXPECT_FALSE(DiskBoard::start().solved());
}

// Every layout of three whites and three browns can be reached, one of them wins, and none sooner than in 15.
TEST(DiskBoard, EveryLayoutIsReachableAndOnlyTheSwapWins) {
    std::map<std::array<Disk, DiskBoard::cells + 1>, int> distance{{DiskBoard::start().on, 0}};
    std::queue<DiskBoard> open;
    open.push(DiskBoard::start());
    int winners = 0;
    while (!open.empty()) {
        const DiskBoard board = open.front();
        open.pop();
        if (board.solved()) {
            ++winners;
            EXPECT_EQ(distance[board.on], 15);
        }
        for (int from = 1; from <= DiskBoard::cells; ++from) {
            DiskBoard next = board;
            if (!next.move(from) || distance.contains(next.on)) continue;
            distance[next.on] = distance[board.on] + 1;
            open.push(next);
        }
    }
    EXPECT_EQ(distance.size(), 140U);
    EXPECT_EQ(winners, 1);
}

}  // namespace
}  // namespace peakhaven
