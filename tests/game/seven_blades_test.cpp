// The blade box's rules: a tap moves two blades, the links keep a fixed part of the layouts within reach, and the
// fewest taps from the start are three.
#include "chapters/chapter2/seven_blades.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <vector>

namespace peakhaven {
namespace {

std::vector<int> outBlades(const BladeBox& box) {
    std::vector<int> out;
    for (int blade = 1; blade <= BladeBox::blades; ++blade) {
        if (box.isOut(blade)) out.push_back(blade);
    }
    return out;
}

TEST(BladeBox, TapsMoveTheBladeAndItsLinkedOne) {
    struct Case {
        std::vector<int> taps;
        std::vector<int> out;
    };
    const Case cases[] = {
        {{}, {3, 4, 5, 7}},     {{6}, {4, 5, 6, 7}},       {{6, 7}, {4, 5}},
        {{6, 7, 4}, {}},        {{7, 6, 5}, {}},         // any order, either of the pair
        {{4}, {3, 7}},          {{4, 5}, {3, 4, 5, 7}},  // the pair flips together from either end
        {{4, 4}, {3, 4, 5, 7}}, {{1}, {1, 2, 3, 4, 5, 7}}, {{2}, {2, 3, 4, 5}},
        {{3}, {1, 4, 5, 7}},    {{1, 2, 3}, {4, 5}},  // round the ring
    };
    for (const Case& c : cases) {
        BladeBox box = BladeBox::start();
        for (const int blade : c.taps) box.tap(blade);
        EXPECT_EQ(outBlades(box), c.out) << ::testing::PrintToString(c.taps);
        EXPECT_EQ(box.allIn(), c.out.empty());
    }
}

TEST(BladeBox, ThirtyTwoLayoutsLieWithinReachAndNoneFartherThanThreeTaps) {
    std::map<unsigned long, int> taps{{BladeBox::start().out.to_ulong(), 0}};
    std::queue<BladeBox> next;
    next.push(BladeBox::start());
    while (!next.empty()) {
        const BladeBox box = next.front();
        next.pop();
        for (int blade = 1; blade <= BladeBox::blades; ++blade) {
            BladeBox moved = box;
            moved.tap(blade);
            if (taps.try_emplace(moved.out.to_ulong(), taps[box.out.to_ulong()] + 1).second) next.push(moved);
        }
    }
    EXPECT_EQ(taps.size(), 32U);
    int farthest = 0;
    for (const auto& [layout, count] : taps) farthest = std::max(farthest, count);
    EXPECT_EQ(farthest, 3);
    EXPECT_EQ(taps.at(BladeBox{}.out.to_ulong()), 3);
}

}  // namespace
}  // namespace peakhaven
