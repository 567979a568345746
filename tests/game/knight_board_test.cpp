// The knight board's rules: which jumps there are, where a let-go knight lands, and every game the start allows.
#include "chapters/chapter2/knight_board.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace peakhaven {
namespace {

// The jumps form a line, 8 - 1 - 6 - 7, and each link works both ways. Squares that are not
// linked, a square onto itself, and numbers off the board are refused.
TEST(KnightBoard, JumpsOnlyAKnightsMoveOntoAKnight) {
    const struct {
        int from, onto;
        bool jumps;
    } cases[] = {
        {1, 6, true},  {1, 8, true},  {6, 1, true},  {6, 7, true},  {7, 6, true},  {8, 1, true},
        {1, 7, false}, {7, 8, false}, {8, 6, false}, {8, 7, false}, {7, 1, false}, {6, 8, false},
        {1, 1, false}, {2, 7, false}, {1, 3, false}, {9, 4, false}, {8, 8, false},
    };
    for (const auto& c : cases) {
        KnightBoard board;
        EXPECT_EQ(board.jump(c.from, c.onto), c.jumps) << c.from << " onto " << c.onto;
        // A jump takes exactly one knight off the board, from four to three, and a refused one
        // must leave all four standing.
        EXPECT_EQ(board.left(), c.jumps ? 3 : 4) << c.from << " onto " << c.onto;
        if (c.jumps) {
            EXPECT_FALSE(board.holds(c.from)) << c.from << " onto " << c.onto;
        }
    }
    // After 8 onto 1 the jumper stands on 1 and 8 is empty, so the way back is refused although
    // the two squares are linked: a jump needs a knight to land on.
    KnightBoard board;
    ASSERT_TRUE(board.jump(8, 1));
    EXPECT_FALSE(board.jump(1, 8)) << "onto the square just left";
}

// A target takes a knight let go up to 50 off its centre on each axis, limit included. From 1 the
// point (280, 200) lies within reach of both 6 and 8, and 6 wins because it is the earlier target,
// not because it is nearer.
TEST(KnightBoard, ALetGoKnightLandsOnTheFirstTargetWithinReach) {
    const struct {
        const char* what;
        int from;
        Point at;
        std::optional<int> lands;
    } cases[] = {
        {"on the target's centre", 1, {240, 238}, 8},
        {"where the windows of 6 and 8 overlap", 1, {280, 200}, 6},
        {"at the corner of that overlap", 1, {290, 188}, 6},
        {"50 off on both axes", 6, {210, 130}, 1},
        {"51 off on one axis", 6, {211, 80}, std::nullopt},
        {"on its own square", 7, {160, 238}, std::nullopt},
        {"on a square it cannot reach", 8, {318, 160}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(KnightBoard{}.landing(c.from, c.at), c.lands) << c.what;
    KnightBoard board;
    ASSERT_TRUE(board.jump(6, 7));
    EXPECT_EQ(board.landing(1, KnightBoard::centreOf(6)), std::nullopt) << "a square whose knight has vanished";
}

// Tallies for a search through every order of jumps, counting games and not boards: two orders
// that reach the same position count twice.
struct Games {
    int solved = 0;
    int stuck = 0;
    std::map<int, int> lastOn;
    std::set<std::pair<int, int>> firstMoves;
    std::set<std::pair<int, int>> solvingFirstMoves;

    // Plays every game on from `board`; true when one of them ends with one knight.
    bool play(const KnightBoard& board, int moves, std::optional<std::pair<int, int>> first) {
        bool moved = false, solves = false;
        for (const int from : KnightBoard::squares) {
            for (const int onto : KnightBoard::targets(from)) {
                // Each branch jumps on its own copy, so nothing has to be undone before the next
                // jump is tried. Every jump removes a knight, which bounds the depth at three.
                KnightBoard next = board;
                if (!next.jump(from, onto)) continue;
                moved = true;
                // Only the outermost call has no first move, so the opening is fixed there and
                // handed down unchanged.
                const auto opening = first ? *first : std::pair{from, onto};
                if (!first) firstMoves.insert(opening);
                // The search does not stop at the first success, because the tallies need every
                // game.
                if (play(next, moves + 1, opening)) {
                    solves = true;
                    if (!first) solvingFirstMoves.insert(opening);
                }
            }
        }
        // A board with a jump left is not the end of a game, so only boards without one are
        // counted below.
        if (moved) return solves;
        if (board.open()) {
            EXPECT_EQ(moves, 3);
            ++solved;
            for (const int square : KnightBoard::squares) {
                if (board.holds(square)) ++lastOn[square];
            }
            return true;
        }
        // A stuck game has made two jumps and left two knights on squares that are not linked,
        // such as 1 and 7.
        EXPECT_EQ(moves, 2);
        EXPECT_EQ(board.left(), 2);
        ++stuck;
        return false;
    }
};

// The openings 8 onto 1 and 7 onto 6 keep the remaining three knights in one line, and each leads
// to four solved games and two stuck ones. The other four openings leave a knight cut off and give
// two stuck games each: 4 + 8 = 12.
TEST(KnightBoard, EightGamesOfThreeJumpsOpenTheSafeAndTwelveStickAfterTwo) {
    Games games;
    games.play(KnightBoard{}, 0, std::nullopt);
    EXPECT_EQ(games.firstMoves.size(), 6U);
    EXPECT_EQ(games.solvingFirstMoves, (std::set<std::pair<int, int>>{{8, 1}, {7, 6}}));
    EXPECT_EQ(games.solved, 8);
    EXPECT_EQ(games.stuck, 12);
    EXPECT_EQ(games.lastOn, (std::map<int, int>{{1, 3}, {6, 3}, {7, 1}, {8, 1}}));
}

TEST(KnightBoard, TheOwlLeavesOneKnight) {
    KnightBoard board;
    board.leaveOnly(7);
    EXPECT_TRUE(board.open());
    EXPECT_TRUE(board.holds(7));
    EXPECT_FALSE(board.holds(1));
}

}  // namespace
}  // namespace peakhaven
