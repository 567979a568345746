// The chest of drawers' rules: solved by the open set alone, whatever the order of the taps; the centre drawer never
// opens by a tap; the owl's order of work is the drawers out of place, from the highest number down.
#include "chapters/chapter4/chest_of_drawers.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

ChestOfDrawers after(const std::vector<int>& taps) {
    ChestOfDrawers chest;
    for (int drawer : taps) chest.toggle(drawer);
    return chest;
}

TEST(ChestOfDrawers, TapsAndWhatTheySolve) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        bool solved;
    };
    const std::vector<Case> cases{
        {"all closed", {}, false},
        {"the nine in order", {4, 7, 8, 9, 16, 19, 21, 23, 25}, true},
        {"the nine backwards", {25, 23, 21, 19, 16, 9, 8, 7, 4}, true},
        {"eight of the nine", {4, 7, 8, 9, 16, 19, 21, 23}, false},
        {"a tenth drawer open", {4, 7, 8, 9, 16, 19, 21, 23, 25, 1}, false},
        {"the tenth closed again", {4, 7, 8, 9, 1, 16, 19, 21, 23, 25, 1}, true},
        {"a pattern drawer closed again", {4, 7, 8, 9, 16, 19, 21, 23, 25, 4}, false},
        {"the centre tapped on the way", {13, 4, 7, 8, 13, 9, 16, 19, 21, 23, 25}, true},
        {"the mirror image", {2, 7, 8, 9, 18, 17, 21, 23, 25}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(after(c.taps).solved(), c.solved) << c.name;
}

TEST(ChestOfDrawers, TheCentreIsStuckAndOthersToggleAlone) {
    ChestOfDrawers chest;
    EXPECT_FALSE(chest.toggle(ChestOfDrawers::centre));
    EXPECT_FALSE(chest.isOpen(ChestOfDrawers::centre));
    EXPECT_TRUE(chest.toggle(1));
    EXPECT_TRUE(chest.toggle(25));
    EXPECT_EQ(chest.opened(), (std::vector<int>{25, 1}));
    EXPECT_TRUE(chest.toggle(1));
    EXPECT_EQ(chest.opened(), (std::vector<int>{25}));
}

TEST(ChestOfDrawers, TheOwlWorksFromTheHighestDrawerDown) {
    EXPECT_EQ(ChestOfDrawers{}.wrong(), (std::vector<int>{25, 23, 21, 19, 16, 9, 8, 7, 4}));
    // An open drawer outside the pattern is closed, a pattern drawer already open is left.
    EXPECT_EQ(after({1, 4, 25}).wrong(), (std::vector<int>{23, 21, 19, 16, 9, 8, 7, 1}));
    ChestOfDrawers solution = after({4, 7, 8, 9, 16, 19, 21, 23, 25});
    EXPECT_TRUE(solution.wrong().empty());
    solution.openCentre();
    EXPECT_EQ(solution.opened(), (std::vector<int>{ChestOfDrawers::centre}));
}

}  // namespace
}  // namespace peakhaven
