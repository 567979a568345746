// The trident door's rules: a tap flips a piece and its partner, a column touches when its trident is up and its
// bolt down, and from the start four taps are the fewest that open the door.
#include "chapters/chapter4/trident_door.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <vector>

namespace peakhaven {
namespace {

std::vector<int> raisedPieces(const TridentDoor& door) {
    std::vector<int> up;
    for (int piece = 1; piece <= TridentDoor::pieces; ++piece) {
        if (door.isRaised(piece)) up.push_back(piece);
    }
    return up;
}

std::vector<int> touchingColumns(const TridentDoor& door) {
    std::vector<int> touching;
    for (int column = 1; column <= TridentDoor::columns; ++column) {
        if (door.touches(column)) touching.push_back(column);
    }
    return touching;
}

TEST(TridentDoor, TapsFlipThePieceAndItsPartner) {
    struct Case {
        std::vector<int> taps;
        std::vector<int> raised;
        std::vector<int> touching;
    };
    const Case cases[] = {
        {{}, {2, 4, 5, 6, 7, 9, 10}, {}},
        // Trident 1 up and bolt 10 down: the fifth column touches, the first does not while bolt 6 stays up.
        {{1}, {1, 2, 4, 5, 6, 7, 9}, {5}},
        // Bolt 10 moves trident 2, not trident 1: the links run one way.
        {{10}, {4, 5, 6, 7, 9}, {5}},
        // Trident 4 and bolt 9 share a column and go down together.
        {{4}, {2, 5, 6, 7, 10}, {}},
        {{8}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
        {{1, 1}, {2, 4, 5, 6, 7, 9, 10}, {}},
        {{1, 3}, {1, 2, 3, 4, 5, 7, 9}, {1, 3, 5}},
        {{1, 3, 5, 9}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {{9, 5, 3, 1}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {{2, 4, 6, 7, 8, 10}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        TridentDoor door = TridentDoor::start();
        for (const int piece : c.taps) door.tap(piece);
        EXPECT_EQ(raisedPieces(door), c.raised) << ::testing::PrintToString(c.taps);
        EXPECT_EQ(touchingColumns(door), c.touching) << ::testing::PrintToString(c.taps);
        EXPECT_EQ(door.solved(), c.touching.size() == TridentDoor::columns);
        EXPECT_EQ(door.solved(), door == TridentDoor::solution());
    }
}

TEST(TridentDoor, HalfTheLayoutsLieWithinReachAndTheDoorIsFourTapsAway) {
    std::map<unsigned long, int> taps{{TridentDoor::start().raised.to_ulong(), 0}};
    std::queue<TridentDoor> next;
    next.push(TridentDoor::start());
    while (!next.empty()) {
        const TridentDoor door = next.front();
        next.pop();
        for (int piece = 1; piece <= TridentDoor::pieces; ++piece) {
            TridentDoor moved = door;
            moved.tap(piece);
            if (taps.try_emplace(moved.raised.to_ulong(), taps[door.raised.to_ulong()] + 1).second) next.push(moved);
        }
    }
    EXPECT_EQ(taps.size(), 512U);
    EXPECT_EQ(taps.at(TridentDoor::solution().raised.to_ulong()), 4);
}

// Taps commute and undo themselves, so a way to the door is a set of pieces each tapped once: of the 1024 sets,
// exactly two open it.
TEST(TridentDoor, OnlyTwoSetsOfTapsOpenTheDoor) {
    std::vector<std::vector<int>> opening;
    for (unsigned set = 0; set < (1U << TridentDoor::pieces); ++set) {
        TridentDoor door = TridentDoor::start();
        std::vector<int> tapped;
        for (int piece = 1; piece <= TridentDoor::pieces; ++piece) {
            if ((set >> (piece - 1)) & 1U) {
                door.tap(piece);
                tapped.push_back(piece);
            }
        }
        if (door.solved()) opening.push_back(tapped);
    }
    const std::vector<std::vector<int>> expected{{1, 3, 5, 9}, {2, 4, 6, 7, 8, 10}};
    EXPECT_EQ(opening, expected);
}

}  // namespace
}  // namespace peakhaven
