// The rock safe's rules: presses in the order 1 to 8 open it, a press out of turn ends the attempt, a second press
// of a pressed rock spoils it, and the pressed rocks come out again only when released.
#include "chapters/chapter2/rock_safe.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

using Press = RockSafe::Press;
constexpr int release = 0;  // the pending release after a wrong press comes due

TEST(RockSafe, PressesOpenOnlyInTheirOrder) {
    struct Case {
        std::vector<int> presses;
        Press last;
        std::string_view entry;
        std::vector<int> lit;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, Press::open, "12345678", {1, 2, 3, 4, 5, 6, 7, 8}},
        {{1, 2, 3}, Press::right, "123", {1, 2, 3}},
        {{2}, Press::wrong, "", {2}},
        {{1, 2, 4}, Press::wrong, "", {1, 2, 4}},
        {{1, 2, 4, release}, Press::wrong, "", {}},
        {{1, 2, 2}, Press::counted, "122", {1, 2}},
        {{1, 2, 2, 3}, Press::wrong, "", {1, 2, 3}},
        // A press before the release counts in the new attempt; the release still puts every rock out.
        {{1, 3, 1, release, 2}, Press::right, "12", {2}},
        {{1, 2, 3, 4, 5, 6, 7, 7, 8}, Press::wrong, "", {1, 2, 3, 4, 5, 6, 7, 8}},
        {{8, release, 1, 2, 3, 4, 5, 6, 7, 8}, Press::open, "12345678", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        RockSafe safe;
        Press last = Press::right;
        for (const int rock : c.presses) {
            if (rock == release) {
                safe.release();
            } else {
                last = safe.press(rock);
            }
        }
        EXPECT_EQ(last, c.last) << ::testing::PrintToString(c.presses);
        EXPECT_EQ(safe.entry, c.entry) << ::testing::PrintToString(c.presses);
        std::vector<int> lit;
        for (int rock = 1; rock <= RockSafe::rocks; ++rock) {
            if (safe.isLit(rock)) lit.push_back(rock);
        }
        EXPECT_EQ(lit, c.lit) << ::testing::PrintToString(c.presses);
    }
}

}  // namespace
}  // namespace peakhaven
