// The page of the clue in three parts: a digit a part, in the order yard, grove, pictures; and every page the
// parts can make is among those cleared before a new one is drawn, so none is left behind.
#include "chapters/chapter3/three_part_clue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace peakhaven {
namespace {

struct PageCase {
    CluePartsFound found;
    const char* page;
};

TEST(ThreePartClue, ThePageHasADigitForEachPartFound) {
    const PageCase cases[] = {
        {{.first = true}, "clue 3-38-100"},
        {{.second = true}, "clue 3-38-010"},
        {{.third = true}, "clue 3-38-001"},
        {{.first = true, .second = true}, "clue 3-38-110"},
        {{.first = true, .third = true}, "clue 3-38-101"},
        {{.second = true, .third = true}, "clue 3-38-011"},
        {{.first = true, .second = true, .third = true}, "clue 3-38-111"},
    };
    for (const PageCase& c : cases) EXPECT_EQ(threePartCluePage(c.found), c.page);
}

TEST(ThreePartClue, EveryPageThatCanBeDrawnIsClearedFirst) {
    for (int parts = 1; parts < 8; ++parts) {
        const std::string page =
            threePartCluePage({.first = (parts & 4) != 0, .second = (parts & 2) != 0, .third = (parts & 1) != 0});
        EXPECT_NE(std::find(threePartCluePages.begin(), threePartCluePages.end(), page), threePartCluePages.end())
            << page;
    }
}

}  // namespace
}  // namespace peakhaven
