// The matching-pair rules: every round one alike pair in its places, every piece apart from the others.
#include "chapters/chapter1/matching_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace peakhaven {
namespace {

// The fixed seed makes every run deal the same 500 rounds. The two alike pieces can never both
// come from one end: the first lies in places 0 to 3, the second in place 6 or later, at least
// three places apart.
TEST(PairRules, EveryRoundHasOneAlikePairAndTheNineValuesOnce) {
    std::mt19937 random{7};
    for (int trial = 0; trial < 500; ++trial) {
        const PairRound round = PairRules::deal(random);
        EXPECT_LT(round.first, 4U);
        EXPECT_GE(round.second, 6U);
        EXPECT_EQ(round.values[round.first], round.values[round.second]);
        std::multiset<int> values(round.values.begin(), round.values.end());
        for (int value = 1; value <= 9; ++value) {
            // The value that the alike pair shares must be counted twice and the other eight once;
            // a pair of fours, for example, expects two 4s and one of each other value.
            EXPECT_EQ(values.count(value), value == round.values[round.first] ? 2U : 1U) << "value " << value;
        }
    }
}

TEST(PairRules, PiecesStandInsideTheirAreaAndApart) {
    struct Case {
        Area area;
        double apart;
    };
    const Case cases[] = {{{70, 70, 360, 180}, 70}, {{62, 68, 368, 172}, 60}};
    std::mt19937 random{11};
    for (const Case& c : cases) {
        for (int trial = 0; trial < 200; ++trial) {
            const auto centres = PairRules::place(random, 10, c.area, c.apart);
            ASSERT_EQ(centres.size(), 10U);
            for (std::size_t i = 0; i < centres.size(); ++i) {
                EXPECT_TRUE(c.area.contains(centres[i]));
                // Running j only below i compares each pair of centres once and never a centre
                // with itself, whose distance would be 0.
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_GT(std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y), c.apart);
                }
            }
        }
    }
}

}  // namespace
}  // namespace peakhaven
