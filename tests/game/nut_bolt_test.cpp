// The nut-and-bolt rules: what one tap does, and what taps can reach from the start.
#include "chapters/chapter2/nut_bolt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <set>
#include <tuple>
#include <unordered_map>

namespace peakhaven {
namespace {

using Half = NutBolt::Half;

// Each row checks the return value and the whole state after one tap. A top half takes one off the
// frame and 10 off x, a bottom half adds both. At its outer stop a nut changes only its frame;
// against a neighbour the tap is refused and nothing changes.
TEST(NutBolt, OneTap) {
    struct Case {
        const char* what;
        NutBolt before;
        NutBolt::Nut nut;
        Half half;
        bool turns;
        NutBolt after;
    };
    const NutBolt start;
    // The gap is measured before the move, not after: nuts 80 apart block each other, while at 81
    // the tap goes through and leaves only 71 between them.
    const Case cases[] = {
        {"left top at its stop turns in place", start, NutBolt::left, Half::top, true, {{100, 220, 400}, {5, 5, 3}}},
        {"left bottom screws right", start, NutBolt::left, Half::bottom, true, {{110, 220, 400}, {7, 5, 3}}},
        {"left top off its stop screws left", {{110, 220, 400}, {7, 5, 3}}, NutBolt::left, Half::top, true, start},
        {"middle top screws left", start, NutBolt::middle, Half::top, true, {{100, 210, 400}, {6, 4, 3}}},
        {"middle bottom screws right", start, NutBolt::middle, Half::bottom, true, {{100, 230, 400}, {6, 6, 3}}},
        {"right top screws left", start, NutBolt::right, Half::top, true, {{100, 220, 390}, {6, 5, 2}}},
        {"right bottom at its stop turns in place",
         start,
         NutBolt::right,
         Half::bottom,
         true,
         {{100, 220, 400}, {6, 5, 4}}},
        {"left bottom against the middle",
         {{140, 220, 400}, {6, 5, 3}},
         NutBolt::left,
         Half::bottom,
         false,
         {{140, 220, 400}, {6, 5, 3}}},
        {"middle top against the left",
         {{140, 220, 400}, {6, 5, 3}},
         NutBolt::middle,
         Half::top,
         false,
         {{140, 220, 400}, {6, 5, 3}}},
        {"middle bottom against the right",
         {{100, 320, 400}, {6, 5, 3}},
         NutBolt::middle,
         Half::bottom,
         false,
         {{100, 320, 400}, {6, 5, 3}}},
        {"right top against the middle",
         {{100, 320, 400}, {6, 5, 3}},
         NutBolt::right,
         Half::top,
         false,
         {{100, 320, 400}, {6, 5, 3}}},
        {"81 apart is no block",
         {{100, 181, 400}, {6, 5, 3}},
         NutBolt::left,
         Half::bottom,
         true,
         {{110, 181, 400}, {7, 5, 3}}},
        {"frame 1 back is frame 8",
         {{100, 220, 400}, {1, 5, 3}},
         NutBolt::left,
         Half::top,
         true,
         {{100, 220, 400}, {8, 5, 3}}},
        {"frame 8 on is frame 1",
         {{100, 220, 400}, {6, 5, 8}},
         NutBolt::right,
         Half::bottom,
         true,
         {{100, 220, 400}, {6, 5, 1}}},
    };
    for (const Case& c : cases) {
        // The table is constant and a turn changes the nuts in place, so each case works on a
        // copy.
        NutBolt nuts = c.before;
        EXPECT_EQ(nuts.turn(c.nut, c.half), c.turns) << c.what;
        EXPECT_EQ(nuts, c.after) << c.what;
    }
}

TEST(NutBolt, OpensWithFirstFramesEightyApart) {
    // Both conditions are needed: one nut on frame 2 keeps it shut, and so does a last gap of 90.
    // Where the group stands along the bolt does not matter.
    const struct {
        NutBolt nuts;
        bool open;
    } cases[] = {
        {{{100, 180, 260}, {1, 1, 1}}, true},  {{{180, 260, 340}, {1, 1, 1}}, true},  {NutBolt::solvedPicture(), true},
        {{{100, 180, 260}, {1, 2, 1}}, false}, {{{100, 180, 270}, {1, 1, 1}}, false}, {NutBolt{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.nuts.open(), c.open) << c.nuts.x[0] << " " << c.nuts.x[1];
}

// Packs a layout into one number for use as a map key. Each nut takes x / 10 in 64 steps and its
// frame in 8, so x must be a multiple of 10 below 640 and the frame 1 to 8, or two layouts could
// share a key. The start's left nut, x 100 and frame 6, gives 10 * 8 + 5 = 85.
std::int64_t code(const NutBolt& n) {
    std::int64_t c = 0;
    for (std::size_t i = 0; i < NutBolt::nuts; ++i) c = (c * 64 + n.x[i] / 10) * 8 + (n.frame[i] - 1);
    return c;
}

// Every layout taps reach from the start, with the fewest taps to it.
TEST(NutBolt, TapsReachTwoOpenLayoutsInTwentySevenTapsAtTheLeast) {
    // A breadth-first search: a key's presence means the layout was seen, and its value is the
    // fewest taps, as the queue serves nearer layouts first.
    std::unordered_map<std::int64_t, int> taps{{code(NutBolt{}), 0}};
    std::deque<NutBolt> queue{NutBolt{}};
    std::set<std::tuple<int, int, int, int>> open;  // layout and its fewest taps
    while (!queue.empty()) {
        const NutBolt at = queue.front();
        queue.pop_front();
        const int far = taps[code(at)];
        if (at.open()) open.emplace(at.x[0], at.x[1], at.x[2], far);
        for (const auto nut : {NutBolt::left, NutBolt::middle, NutBolt::right}) {
            for (const Half half : {Half::top, Half::bottom}) {
                NutBolt next = at;
                // The turn must come first, since it changes next before its key is looked up.
                // Refused taps and layouts already seen add nothing to the queue.
                if (!next.turn(nut, half) || taps.contains(code(next))) continue;
                taps[code(next)] = far + 1;
                queue.push_back(next);
            }
        }
    }
    EXPECT_EQ(taps.size(), 43'520U);
    // The middle nut's frame is tied to its place, as it has no stop to turn at. From x 220 on
    // frame 5 it shows frame 1 only at 180 and 260 within its reach of 180 to 320, which leaves
    // one open layout for each.
    EXPECT_EQ(open, (std::set<std::tuple<int, int, int, int>>{{100, 180, 260, 27}, {180, 260, 340, 27}}));
    // The solved picture counts as open, yet no series of taps from the start arrives at it.
    EXPECT_FALSE(taps.contains(code(NutBolt::solvedPicture())));
}

TEST(NutBolt, AShortestSolutionInItsOrder) {
    NutBolt nuts;
    const struct {
        int taps;
        NutBolt::Nut nut;
        // The right nut first turns at its stop from frame 3 to 7, because the 14 steps from 400
        // to 260 then take it back to frame 1. Without those four taps it would arrive on frame 5.
        // The counts add up to the 27 taps found by the search.
        Half half;
    } solution[] = {{5, NutBolt::left, Half::top},
                    {4, NutBolt::middle, Half::top},
                    {4, NutBolt::right, Half::bottom},
                    {14, NutBolt::right, Half::top}};
    for (const auto& s : solution) {
        for (int tap = 0; tap < s.taps; ++tap) {
            // Checked before each tap, so only the very last one may open the bolt.
            EXPECT_FALSE(nuts.open());
            EXPECT_TRUE(nuts.turn(s.nut, s.half));
        }
    }
    EXPECT_EQ(nuts, (NutBolt{{100, 180, 260}, {1, 1, 1}}));
    EXPECT_TRUE(nuts.open());
}

}  // namespace
}  // namespace peakhaven
