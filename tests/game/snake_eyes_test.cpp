// The snake's crystals: each used one fills the lowest free slot, a drop swaps with whatever stands on the target,
// and only yellow, red, green, blue in slots 1 to 4 light the eyes.
#include "chapters/chapter4/snake_eyes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace peakhaven {
namespace {

using Crystal = SnakeEyes::Crystal;
using Drops = std::vector<std::pair<Crystal, int>>;

// Each crystal goes into the lowest free slot, so on an empty board the nth one in the order lands
// in slot n. A crystal listed twice would be refused the second time and use up no slot.
SnakeEyes placedInOrder(const std::vector<Crystal>& order) {
    SnakeEyes eyes;
    for (Crystal c : order) eyes.place(c);
    return eyes;
}

// The expected numbers depend on every call before them: red leaves slot 1 for slot 3, so green
// gets 1, and yellow gets 4 because 1, 2 and 3 are taken by then.
TEST(SnakeEyes, PlacingFillsTheLowestFreeSlot) {
    SnakeEyes eyes;
    EXPECT_EQ(eyes.firstFree(), 1);
    EXPECT_EQ(eyes.place(SnakeEyes::red), 1);
    EXPECT_EQ(eyes.place(SnakeEyes::blue), 2);
    EXPECT_EQ(eyes.place(SnakeEyes::red), 0) << "a crystal is placed once";
    // The first dragged onto slot 3 leaves slot 1 free for the next one used.
    eyes.drop(SnakeEyes::red, 3);
    // A board is indexed by crystal and holds slot numbers, with 0 for a crystal not yet placed:
    // here red is in 3 and blue in 2.
    EXPECT_EQ(eyes.slot, (SnakeEyes::Board{0, 3, 0, 2}));
    EXPECT_EQ(eyes.place(SnakeEyes::green), 1);
    EXPECT_EQ(eyes.place(SnakeEyes::yellow), 4);
    EXPECT_TRUE(eyes.allPlaced());
    EXPECT_EQ(eyes.firstFree(), 0);
}

TEST(SnakeEyes, DropsAndWhatTheySolve) {
    // Placed in this order, red is in 1, blue in 2, green in 3 and yellow in 4, which reads {4, 1,
    // 3, 2} by crystal. Dropping red on 4 sends yellow to 1, and dropping blue on 4 then sends red
    // to 2, giving {1, 2, 3, 4}.
    const std::vector<Crystal> walkthrough{SnakeEyes::red, SnakeEyes::blue, SnakeEyes::green, SnakeEyes::yellow};
    struct Case {
        const char* name;
        std::vector<Crystal> order;
        Drops drops;
        SnakeEyes::Board slots;  // yellow, red, green, blue
        bool solved;
    };
    const std::vector<Case> cases{
        {"the walkthrough's order as placed", walkthrough, {}, {4, 1, 3, 2}, false},
        {"two swaps from the walkthrough's order",
         walkthrough,
         {{SnakeEyes::red, 4}, {SnakeEyes::blue, 4}},
         {1, 2, 3, 4},
         true},
        {"placed in the winning order",
         {SnakeEyes::yellow, SnakeEyes::red, SnakeEyes::green, SnakeEyes::blue},
         {},
         {1, 2, 3, 4},
         true},
        {"a drop on its own slot changes nothing", walkthrough, {{SnakeEyes::green, 3}}, {4, 1, 3, 2}, false},
        {"a drop beside every slot changes nothing",
         walkthrough,
         {{SnakeEyes::green, 0}, {SnakeEyes::red, 5}},
         {4, 1, 3, 2},
         false},
        {"an unplaced crystal cannot be dropped", {SnakeEyes::red}, {{SnakeEyes::blue, 1}}, {0, 1, 0, 0}, false},
        {"a swap undone", walkthrough, {{SnakeEyes::red, 2}, {SnakeEyes::red, 1}}, {4, 1, 3, 2}, false},
        {"from the reversed order, three swaps",
         {SnakeEyes::blue, SnakeEyes::green, SnakeEyes::red, SnakeEyes::yellow},
         {{SnakeEyes::yellow, 1}, {SnakeEyes::red, 2}, {SnakeEyes::green, 3}},
         {1, 2, 3, 4},
         true},
    };
    for (const Case& c : cases) {
        SnakeEyes eyes = placedInOrder(c.order);
        // The drops act on the same board one after another, so a later drop starts from where the
        // earlier ones left the crystals.
        for (const auto& [crystal, target] : c.drops) eyes.drop(crystal, target);
        EXPECT_EQ(eyes.slot, c.slots) << c.name;
        EXPECT_EQ(eyes.solved(), c.solved) << c.name;
    }
}

}  // namespace
}  // namespace peakhaven
