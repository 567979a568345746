// The gem memory's rules: a stage is passed by its whole sequence, a wrong gem costs one stage, five stages win.
#include "chapters/chapter2/gem_memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

using Answer = GemMemory::Answer;

// A right gem moves the place on, and the last one of the sequence ends the stage. With 3 stages
// passed, the answers 1, 2, 7 to the sequence 1, 2, 3, 4, 5 fail at the third gem and leave 2
// passed. From 4 passed, the sixth right gem gives won instead of stagePassed, and passed becomes
// 5.
TEST(GemMemory, AnswersPassFailAndWinStages) {
    struct Case {
        int passed;
        std::vector<int> sequence;
        std::vector<int> answers;
        std::vector<Answer> outcomes;
        int passedAfter;
    };
    const Case cases[] = {
        {0, {4, 9}, {4, 9}, {Answer::right, Answer::stagePassed}, 1},
        {0, {4, 9}, {9}, {Answer::stageFailed}, 0},  // no stage below the first
        {0, {4, 4}, {4, 4}, {Answer::right, Answer::stagePassed}, 1},
        {3, {1, 2, 3, 4, 5}, {1, 2, 7}, {Answer::right, Answer::right, Answer::stageFailed}, 2},
        {4,
         {6, 5, 4, 3, 2, 1},
         {6, 5, 4, 3, 2, 1},
         {Answer::right, Answer::right, Answer::right, Answer::right, Answer::right, Answer::won},
         5},
        {4,
         {6, 5, 4, 3, 2, 1},
         {6, 5, 4, 3, 2, 2},
         {Answer::right, Answer::right, Answer::right, Answer::right, Answer::right, Answer::stageFailed},
         3},
    };
    for (const Case& c : cases) {
        GemMemory game;
        // Both fields are set by hand in place of a deal, so the answers can be written out in the
        // table; the sequence keeps the length a deal would give, passed plus two.
        game.passed = c.passed;
        game.sequence = c.sequence;
        std::vector<Answer> outcomes;
        for (const int gem : c.answers) outcomes.push_back(game.answer(gem));
        EXPECT_EQ(outcomes, c.outcomes) << ::testing::PrintToString(c.answers);
        EXPECT_EQ(game.passed, c.passedAfter);
        EXPECT_EQ(game.place, 0U) << "a stage over starts the next sequence from its first gem";
    }
}

// The lengths run 2, 3, 4, 5, 6, which makes the twenty gems. Each stage is answered without a
// mistake, so passed keeps step with the loop's counter, and the next deal takes its length from
// it.
TEST(GemMemory, EachStageDealsTwoGemsMoreThanPassedAndTwentyRightGemsWin) {
    std::mt19937 random{3};
    GemMemory game;
    int gemsAnswered = 0;
    for (int stage = 0; stage < GemMemory::stages; ++stage) {
        game.deal(random);
        ASSERT_EQ(game.sequence.size(), static_cast<std::size_t>(stage + 2));
        // The loop walks the game's own sequence while answering it, so answer must leave that
        // vector unchanged, even on the gem that ends a stage.
        for (const int gem : game.sequence) {
            EXPECT_GE(gem, 1);
            EXPECT_LE(gem, GemMemory::gems);
            game.answer(gem);
            ++gemsAnswered;
        }
    }
    EXPECT_TRUE(game.won());
    EXPECT_EQ(gemsAnswered, 20);
}

TEST(GemMemory, SequencesDrawEveryGemAndRepeatsInARow) {
    std::mt19937 random{5};
    GemMemory game;
    // Four stages passed give the longest deal, six gems. Nothing is answered here, so passed
    // stays at 4 and the 200 deals draw 1200 gems.
    game.passed = 4;
    // Gems count from 1, so the extra element lets a gem's number serve as its index, and element
    // 0 stays unused.
    std::vector<int> drawn(GemMemory::gems + 1, 0);
    bool twiceInARow = false;
    for (int trial = 0; trial < 200; ++trial) {
        game.deal(random);
        for (std::size_t i = 0; i < game.sequence.size(); ++i) {
            ++drawn[static_cast<std::size_t>(game.sequence[i])];
            // The check on i keeps the comparison inside one deal and stops i - 1 from wrapping
            // round at the first gem.
            if (i > 0 && game.sequence[i] == game.sequence[i - 1]) twiceInARow = true;
        }
    }
    for (int gem = 1; gem <= GemMemory::gems; ++gem) EXPECT_GT(drawn[static_cast<std::size_t>(gem)], 0) << gem;
    EXPECT_TRUE(twiceInARow);
}

}  // namespace
}  // namespace peakhaven
