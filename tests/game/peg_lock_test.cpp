// The peg lock's rules: which way a tap moves a peg, where each notch stands, and the one combination.
#include "chapters/chapter2/peg_lock.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace peakhaven {
namespace {

TEST(PegLock, ATapBelowTheLinePushesDownAndOnOrAboveItUpExceptAtTheEnds) {
    struct Case {
        int from;
        double y;
        int to;
    };
    // Notches run from -2 at the top to 2 at the bottom, so pushing down adds 1. The line itself,
    // y 158, belongs to the upper side: 158 moves a peg from 0 to -1, and 158.5 moves it to 1.
    const Case cases[] = {
        {0, 158.5, 1},
        {0, 158, -1},
        {0, 20, -1},
        {1, 300, 2},
        {-1, 100, -2},
        // The top notch can only go down, the bottom one only up.
        {-2, 10, -1},
        {-2, 300, -1},
        {2, 300, 1},
        {2, 10, 1},
    };
    for (const Case& c : cases) {
        PegLock lock;
        lock.position[2] = c.from;
        lock.tap(2, c.y);
        EXPECT_EQ(lock.position[2], c.to) << "from " << c.from << " at y " << c.y;
        // The neighbours must still stand where they started, so a tap moves its own peg alone.
        EXPECT_EQ(lock.position[1], PegLock::start[1]);
        EXPECT_EQ(lock.position[3], PegLock::start[3]);
    }
}

TEST(PegLock, TheEndNotchesStandCloserThanTheOthers) {
    const double heights[] = {76, 114, 158, 202, 240};
    for (int notch = PegLock::highest; notch <= PegLock::lowest; ++notch) {
        // Adding 2 maps notches -2 to 2 onto indexes 0 to 4. The gaps are 38 at either end and 44
        // between the inner notches.
        EXPECT_EQ(PegLock::height(notch), heights[notch + 2]) << "notch " << notch;
    }
}

TEST(PegLock, SevenTapsFromTheStartOpenIt) {
    struct Tap {
        std::size_t peg;
        double y;
    };
    const std::vector<Tap> taps = {{0, 200}, {1, 100}, {2, 100}, {0, 200}, {1, 200}, {2, 200}, {2, 200}};
    PegLock lock;
    for (const Tap& tap : taps) {
        EXPECT_FALSE(lock.open());
        lock.tap(tap.peg, tap.y);
    }
    EXPECT_TRUE(lock.open());
    // A tap on a peg that the seven taps left alone shuts the lock again: being open depends on
    // where the pegs stand now and is not remembered.
    lock.tap(4, 100);
    EXPECT_FALSE(lock.open());
}

// Every layout can be set, none more than sixteen taps from the start.
TEST(PegLock, EveryLayoutIsWithinSixteenTaps) {
    // The search goes level by level: frontier holds the layouts first reached with exactly the
    // current number of taps, and seen keeps a layout from entering twice.
    std::set<std::array<int, PegLock::pegs>> seen{PegLock::start};
    std::vector<std::array<int, PegLock::pegs>> frontier{PegLock::start};
    int taps = 0;
    while (!frontier.empty()) {
        std::vector<std::array<int, PegLock::pegs>> next;
        for (const auto& layout : frontier) {
            for (std::size_t peg = 0; peg < PegLock::pegs; ++peg) {
                // One height on either side of the line covers both directions. On an end notch
                // both give the same layout, and the second insertion is refused.
                for (const double y : {100.0, 200.0}) {
                    PegLock lock;
                    lock.position = layout;
                    lock.tap(peg, y);
                    if (seen.insert(lock.position).second) next.push_back(lock.position);
                }
            }
        }
        // The last frontier leads to nothing new, so counting that empty round would give 17
        // instead of 16.
        if (!next.empty()) ++taps;
        frontier = std::move(next);
    }
    // Five pegs with five notches each make 5^5 = 3125 layouts.
    EXPECT_EQ(seen.size(), 3125U);
    EXPECT_EQ(taps, 16);
}

}  // namespace
}  // namespace peakhaven
