// The gate tablet's rules: a turn moves one part on by one variant, round from the fourth to the first, and the
// tablet is solved by the board alone, whatever the way to it.
#include "chapters/chapter3/gate_tablet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace peakhaven {
namespace {

using Turns = std::vector<std::pair<std::size_t, std::size_t>>;

// The fewest turns from the start: 3, 2 and 2 on the left figure, 1 and 3 on the centre's top and middle, 2 and 1
// on the right's middle and bottom.
Turns shortestSolution() {
    Turns turns;
    const GateTablet::Board counts{{{3, 2, 2}, {1, 3, 0}, {0, 2, 1}}};
    for (std::size_t figure = 0; figure < GateTablet::figures; ++figure) {
        for (std::size_t row = 0; row < GateTablet::rows; ++row) {
            for (int i = 0; i < counts[figure][row]; ++i) turns.emplace_back(figure, row);
        }
    }
    return turns;
}

TEST(GateTablet, TurnsAndWhatTheySolve) {
    struct Case {
        const char* name;
        Turns turns;
        bool solved;
    };
    Turns oneShort = shortestSolution();
    oneShort.pop_back();
    Turns oneOver = shortestSolution();
    oneOver.emplace_back(1, 2);
    const std::vector<Case> cases{
        {"the start", {}, false},
        {"the fourteen turns", shortestSolution(), true},
        {"one turn short", oneShort, false},
        {"a part already right turned away", oneOver, false},
    };
    for (const Case& c : cases) {
        GateTablet tablet;
        for (const auto& [figure, row] : c.turns) tablet.turn(figure, row);
        EXPECT_EQ(tablet.solved(), c.solved) << c.name;
    }
}

TEST(GateTablet, ATurnChangesOnlyItsPartAndGoesRound) {
    GateTablet tablet;
    tablet.turn(0, 0);
    GateTablet::Board expected = GateTablet::start;
    expected[0][0] = 3;
    EXPECT_EQ(tablet.variant, expected);
    tablet.turn(0, 0);
    tablet.turn(0, 0);
    EXPECT_EQ(tablet.variant[0][0], 1);
    tablet.turn(0, 0);
    EXPECT_EQ(tablet.variant, GateTablet::start);
}

}  // namespace
}  // namespace peakhaven
