// The lever picture's rules: which boards the pull makes whole, read afresh at every pull.
#include "chapters/chapter3/lever_picture.h"

#include <gtest/gtest.h>

namespace peakhaven {
namespace {

using Taps = std::array<int, LeverPicture::tiles>;

// Starts from the default board, so the counts are turns added to the starting layout and not
// final positions.
LeverPicture tapped(const Taps& taps) {
    LeverPicture board;
    for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile)
        for (int tap = 0; tap < taps[tile]; ++tap) board.turn(tile);
    return board;
}

struct BoardCase {
    const char* what;
    Taps taps;
    bool whole;
};

// Four taps bring a tile back, so only each count's remainder by four matters: 7 works as 3, 5 as
// 1, and 4 as 0. In the swapped case the fourth and fifth tiles exchange their counts 3 and 0,
// which spoils both.
TEST(LeverPicture, ThePullMakesThePictureWholeOnlyFromItsOneLayout) {
    const BoardCase cases[] = {
        {"the start", {0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"the shortest way", {3, 3, 1, 3, 0, 1, 3, 3, 1}, true},
        {"the middle tile turned all the way round", {3, 3, 1, 3, 4, 1, 3, 3, 1}, true},
        {"every tile a full turn further", {7, 7, 5, 7, 4, 5, 7, 7, 5}, true},
        {"the first tile a quarter past", {4, 3, 1, 3, 0, 1, 3, 3, 1}, false},
        {"the placed tile left alone", {3, 3, 1, 3, 0, 1, 3, 3, 0}, false},
        {"the left track's tiles swapped in their turns", {3, 3, 1, 0, 3, 1, 3, 3, 1}, false},
        {"the bottom middle tile half round", {3, 3, 1, 3, 0, 1, 3, 1, 1}, false},
    };
    for (const BoardCase& c : cases) EXPECT_EQ(tapped(c.taps).whole(), c.whole) << c.what;
}

TEST(LeverPicture, ExactlyOneOfAllBoardsIsWholeAndItIsTheSolution) {
    int whole = 0;
    // Each code packs one board, two bits a tile with the first tile lowest: code 6 gives the
    // first tile 2 quarters, the second 1 and the rest 0. Nine tiles make 18 bits, or 262144
    // boards.
    for (int code = 0; code < (1 << (2 * LeverPicture::tiles)); ++code) {
        LeverPicture board;
        for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile) board.quarters[tile] = (code >> (2 * tile)) & 3;
        if (!board.whole()) continue;
        ++whole;
        EXPECT_EQ(board.quarters, LeverPicture::solution());
    }
    EXPECT_EQ(whole, 1);
}

TEST(LeverPicture, AWholeBoardTurnedAgainIsReadAsItStands) {
    LeverPicture board;
    board.quarters = LeverPicture::solution();
    ASSERT_TRUE(board.whole());
    for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile) {
        // A fresh copy for each tile keeps the other tiles solved, so the one turned tile alone
        // must make the board fail.
        LeverPicture spoilt = board;
        spoilt.turn(tile);
        EXPECT_FALSE(spoilt.whole()) << "tile " << tile + 1;
        EXPECT_FALSE(spoilt.arrivesUpright(tile));
    }
}

}  // namespace
}  // namespace peakhaven
