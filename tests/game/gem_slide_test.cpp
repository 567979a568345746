// The gate lock's gems: a tap slides a gem only into an empty neighbour, the lock is solved by colours alone, and
// the links make the whole puzzle what it is meant to be: every arrangement reachable, the shortest way eight taps
// and only one.
#include "chapters/chapter4/gem_slide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

namespace peakhaven {
namespace {

using Colours = std::array<GemSlide::Colour, GemSlide::spots>;

Colours coloursOf(const GemSlide& slide) {
    Colours colours{};
    for (int spot = 1; spot <= GemSlide::spots; ++spot) {
        colours.at(static_cast<std::size_t>(spot - 1)) = GemSlide::colourOf(slide.gemOn(spot));
    }
    return colours;
}

// The spots tapped on the shortest way from the start.
const std::vector<int> shortestTaps{6, 2, 4, 3, 1, 5, 6, 7};

TEST(GemSlide, TapsAndWhatTheySolve) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        bool solved;
    };
    std::vector<int> oneShort = shortestTaps;
    oneShort.pop_back();
    const std::vector<Case> cases{
        {"the start", {}, false},
        {"the eight taps", shortestTaps, true},
        {"one tap short, the empty spot not yet back in the middle", oneShort, false},
        {"the eight taps and one more out of the goal", {6, 2, 4, 3, 1, 5, 6, 7, 4}, false},
        {"taps that move nothing", {1, 2, 3, 5, 7}, false},
    };
    for (const Case& c : cases) {
        GemSlide slide;
        for (int spot : c.taps) static_cast<void>(slide.tap(spot));
        EXPECT_EQ(slide.solved(), c.solved) << c.name;
    }
}

TEST(GemSlide, AGemSlidesOnlyIntoAnEmptyNeighbour) {
    GemSlide slide;
    // Spot 7 touches only 4 and 6: the gems elsewhere stay, and a tap on the empty spot does nothing.
    for (int spot : {1, 2, 3, 5, 7, 0, 8}) {
        EXPECT_EQ(slide.tap(spot), std::nullopt) << "spot " << spot;
        EXPECT_EQ(slide.board, GemSlide::start) << "spot " << spot;
    }
    EXPECT_EQ(slide.tap(4), 7);
    EXPECT_EQ(slide.gemOn(7), 6);
    EXPECT_EQ(slide.gemOn(4), 0);
    // The empty spot is now 4: its neighbours 2, 3, 6 and 7 may slide into it, the outer 1 and 5 may not.
    EXPECT_EQ(slide.tap(1), std::nullopt);
    EXPECT_EQ(slide.tap(5), std::nullopt);
    EXPECT_EQ(slide.tap(3), 4);
    EXPECT_EQ(slide.spotOf(3), 4);
}

TEST(GemSlide, EitherGemOfAColourMayStandOnEitherOfItsSpots) {
    GemSlide slide;
    slide.board = GemSlide::owlSolution;
    EXPECT_TRUE(slide.solved());
    slide.board = {6, 5, 4, 3, 2, 1, 0};
    EXPECT_TRUE(slide.solved());
    slide.board = {6, 5, 4, 3, 2, 0, 1};
    EXPECT_FALSE(slide.solved()) << "a gem on the middle spot";
    slide.board = {6, 5, 4, 1, 2, 3, 0};
    EXPECT_FALSE(slide.solved()) << "a red and a blue gem swapped";
}

// A search over every arrangement of colours that taps reach from the start.
TEST(GemSlide, EveryArrangementIsReachableAndTheShortestWayIsUnique) {
    std::map<Colours, int> distance;
    std::map<Colours, int> ways;  // the number of shortest tap sequences to each arrangement
    std::queue<GemSlide> open;
    const GemSlide first;
    distance[coloursOf(first)] = 0;
    ways[coloursOf(first)] = 1;
    open.push(first);
    while (!open.empty()) {
        const GemSlide here = open.front();
        open.pop();
        const Colours from = coloursOf(here);
        for (int spot = 1; spot <= GemSlide::spots; ++spot) {
            GemSlide next = here;
            if (!next.tap(spot)) continue;
            const Colours to = coloursOf(next);
            const auto known = distance.find(to);
            if (known == distance.end()) {
                distance[to] = distance[from] + 1;
                ways[to] = ways[from];
                open.push(next);
            } else if (known->second == distance[from] + 1) {
                ways[to] += ways[from];
            }
        }
    }
    EXPECT_EQ(distance.size(), 630U);
    const int farthest = std::ranges::max_element(distance, {}, [](const auto& entry) { return entry.second; })->second;
    EXPECT_EQ(farthest, 13);

    GemSlide goal;
    goal.board = GemSlide::owlSolution;
    ASSERT_TRUE(distance.contains(coloursOf(goal)));
    EXPECT_EQ(distance[coloursOf(goal)], 8);
    EXPECT_EQ(ways[coloursOf(goal)], 1);
}

}  // namespace
}  // namespace peakhaven
