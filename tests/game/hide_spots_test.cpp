// The hide's spots: a touch switches a spot, a spot still switching takes no touch, and the hide is solved only
// with exactly its five spots on and every spot at rest.
#include "chapters/chapter2/hide_spots.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

// A touch on a spot (its number), or the end of that spot's switch (its number negated).
struct Case {
    const char* what;
    std::vector<int> events;
    bool solved;
};

TEST(HideSpots, SolvedOnlyWithTheFiveSpotsOnAndAllAtRest) {
    const Case cases[] = {
        {"the five, each at rest", {3, -3, 5, -5, 7, -7, 8, -8, 11, -11}, true},
        {"the five switched together, at rest in any order", {11, 8, 7, 5, 3, -5, -11, -3, -8, -7}, true},
        {"the last still switching", {3, -3, 5, -5, 7, -7, 8, -8, 11}, false},
        {"four of the five", {3, -3, 5, -5, 7, -7, 8, -8}, false},
        {"the five and one more", {3, -3, 5, -5, 7, -7, 8, -8, 11, -11, 14, -14}, false},
        {"the one more switched off again", {3, -3, 5, -5, 7, -7, 8, -8, 11, -11, 14, -14, 14, -14}, true},
        {"a second touch while switching is lost", {3, 3, -3, 5, -5, 7, -7, 8, -8, 11, -11}, true},
        {"a spot touched twice at rest is off", {3, -3, 3, -3, 5, -5, 7, -7, 8, -8, 11, -11}, false},
        {"nothing touched", {}, false},
    };
    for (const Case& c : cases) {
        HideSpots hide;
        for (const int event : c.events) {
            if (event > 0) {
                hide.touch(event);
            } else {
                hide.rest(-event);
            }
        }
        EXPECT_EQ(hide.solved(), c.solved) << c.what;
    }
}

TEST(HideSpots, ASwitchingSpotRefusesATouchUntilItRests) {
    HideSpots hide;
    EXPECT_TRUE(hide.touch(7));
    EXPECT_TRUE(hide.on(7));
    EXPECT_FALSE(hide.touch(7));
    EXPECT_TRUE(hide.on(7));
    EXPECT_TRUE(hide.touch(14));  // another spot switches meanwhile
    hide.rest(7);
    EXPECT_TRUE(hide.touch(7));
    EXPECT_FALSE(hide.on(7));
    EXPECT_FALSE(hide.touch(0));
    EXPECT_FALSE(hide.touch(HideSpots::spots + 1));
}

TEST(HideSpots, TheOwlsMovesEndEverySwitch) {
    HideSpots hide;
    hide.touch(1);
    hide.touch(3);
    hide.solve();
    EXPECT_TRUE(hide.solved());
    EXPECT_FALSE(hide.on(1));
    hide.touch(2);
    hide.reset();
    for (int spot = 1; spot <= HideSpots::spots; ++spot) EXPECT_FALSE(hide.on(spot)) << "spot " << spot;
    EXPECT_TRUE(hide.touch(2));
}

}  // namespace
}  // namespace peakhaven
