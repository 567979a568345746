// The puzzle frame on a puzzle of two pieces: won once, saved at the deed, the owl's solve and reset ignored once
// won, and a drag ended by either.
#include <gtest/gtest.h>

#include <algorithm>

#include "chapters/common/drag.h"
#include "chapters/common/puzzle.h"
#include "support/launch.h"

namespace peakhaven {
namespace {

constexpr Flag solvedKey{"9-2_puzzleSolved"};
constexpr Flag justSolved{"9-1_justSolved"};
constexpr PuzzleForm form{.instruction = "Put the two pieces in their places.",
                          .solved = solvedKey,
                          .step = {9, 1, "solve puzzle"},
                          .back = {.to = "9.9-1", .arrow = BackArrow::sharp},
                          .justSolved = justSolved};
constexpr Point leftTarget{100, 100}, rightTarget{200, 100};
constexpr Flag itemMissing{"9-2_itemMissing"};  // a puzzle that waits for its item before it can be played

// Sets up the puzzle when its scene is built. The missing-item flag is read only here, so a change
// to it takes effect at the next visit.
void build(Puzzle& puzzle) {
    puzzle.owns({itemMissing});
    if (puzzle.is(itemMissing)) puzzle.setPlayable(false);
    puzzle.background("images/test/board.jpg");
    // The handlers below hold the drag by reference and run after this function has returned, so
    // the puzzle has to keep it; a local object would be gone by then.
    Drag& drag = puzzle.keep<Drag>(puzzle, DragRules{});
    drag.add(puzzle.picture("images/test/left.png", {300, 250}, {40, 40}), 1, {300, 250}, leftTarget);
    drag.add(puzzle.picture("images/test/right.png", {400, 250}, {40, 40}), 2, {400, 250}, rightTarget);
    drag.onPlaced([&puzzle, &drag](DragPiece&, std::size_t) {
        // Runs after each placing, but wins only once both pieces lie on their targets.
        if (drag.allPlaced()) puzzle.win(100);
    });
    puzzle.rewards([&puzzle] {
        puzzle.give("prize");
        puzzle.clue("clue 9-2");
    });
    puzzle.onSolve([&drag, &puzzle](std::function<void()> done) {
        // The pieces are marked as placed and closed to touch before the move starts, so the
        // player cannot pick one up while it runs.
        for (auto& piece : drag.pieces()) {
            piece->clickable = false;
            piece->check = 1;
        }
        // Only the last piece is moved, and done goes along as the move's completion, so the solve
        // reports itself finished after 500, not at once.
        puzzle.world().shell.engine.animator.animate(drag.pieces().back()->node,
                                                     {.time = 500, .x = rightTarget.x, .onComplete = std::move(done)});
    });
    // Undoes both marks and returns the pieces to their starts; the reset counts as finished only
    // 300 later, which leaves a span in which another owl event can arrive.
    puzzle.onReset([&drag, &puzzle](std::function<void()> done) {
        for (auto& piece : drag.pieces()) {
            piece->check = 0;
            piece->clickable = true;
            piece->node.moveTo(piece->start);
        }
        puzzle.after(300, std::move(done));  // the pieces' way back
    });
}

const PuzzleScene scene{"9.9-2", form, build};

void roomBuild(Room& room) { room.owns({justSolved}); }
const RoomScene room{"9.9-1", roomBuild};

// The order of the members matters: the game is launched in the folder and world is taken from the
// launched game, so each needs the one before it.
struct Frame : ::testing::Test {
    testing::TempFolder folder;
    testing::Launched launched{folder.path};
    World& world = launched.game->world();

    void SetUp() override {
        launched.game->engine().scenes.gotoScene("9.9-2");
        // Gives the change of scene time to finish before a test touches the puzzle.
        launched.runFor(600);
    }
    void drag(Point from, Point to) {
        launched.game->touch(Phase::began, 1, from);
        launched.game->touch(Phase::moved, 1, {to.x + 40, to.y});  // lifted 40 left of the finger
        launched.game->touch(Phase::ended, 1, {to.x + 40, to.y});
        // Kept far shorter than the show after a win, so a test can look at what was saved before
        // the hand-off has happened.
        launched.runFor(20);
    }
    // Counts the rows instead of asking whether one exists, so a reward given twice shows up as 2.
    int rowsOf(Table table, std::string_view name) {
        const auto& rows = launched.game->saves().rows(table);
        return static_cast<int>(std::ranges::count(rows, std::string{name}, &Row::name));
    }
    int stepReports() {
        const auto& sent = launched.game->platform().analytics.sentSinceLaunch();
        return static_cast<int>(std::ranges::count(sent, std::string{"stepCompleted:9.1-solve puzzle"}));
    }
};

TEST_F(Frame, APlayersWinIsSavedAtOnceAndTheOwlsLateSolveChangesNothing) {
    // The owl's status tells whether it takes the puzzle as playable: puzzle while it is open,
    // path once it is won.
    EXPECT_EQ(world.owl.owlStatus, OwlMode::puzzle);
    drag({300, 250}, leftTarget);
    drag({400, 250}, rightTarget);
    // Saved at the deed, before the show: leaving now loses nothing.
    EXPECT_EQ(launched.game->shell().myData.whole("9-2_puzzleSolved", 0), 1);
    EXPECT_EQ(rowsOf(Table::pockets, "prize"), 1);
    EXPECT_EQ(rowsOf(Table::clues, "clue 9-2"), 1);
    EXPECT_EQ(world.owl.owlStatus, OwlMode::path);
    // Both events come after the win but before the return to the room; neither may give the prize
    // or report the step again.
    world.owl.owlEventSolve();
    world.owl.owlEventReset();
    EXPECT_EQ(rowsOf(Table::pockets, "prize"), 1);
    EXPECT_EQ(stepReports(), 1);
    launched.runFor(2500);  // the hand-off returns to the room by itself
    EXPECT_EQ(launched.game->engine().scenes.current(), "9.9-1");
    EXPECT_EQ(launched.game->shell().myData.whole("9-1_justSolved", 0), 1);
}

TEST_F(Frame, TheOwlsSolveEndsAHeldDragAndWinsOnceWhateverComesDuringIt) {
    launched.game->touch(Phase::began, 1, {300, 250});  // a piece held when the owl solves
    world.owl.owlEventSolve();
    // The finger goes on to the left target as if nothing had happened. Since the solve has ended
    // the drag, this must not count as a placing or bring a second win.
    launched.game->touch(Phase::moved, 1, {leftTarget.x + 40, leftTarget.y});
    launched.game->touch(Phase::ended, 1, {leftTarget.x + 40, leftTarget.y});
    world.owl.owlEventReset();  // during the solve's move: ignored
    world.owl.owlEventSolve();
    // Long enough for the solve's move of 500 to end, so a repeated win would be in the counts by
    // now.
    launched.runFor(1000);
    EXPECT_EQ(rowsOf(Table::pockets, "prize"), 1);
    EXPECT_EQ(rowsOf(Table::clues, "clue 9-2"), 1);
    EXPECT_EQ(stepReports(), 1);
}

TEST_F(Frame, TheOwlsSolveDuringItsResetEndsTheResetAndWins) {
    drag({300, 250}, leftTarget);
    world.owl.owlEventReset();
    // 100 is inside the reset's 300, so its completion is still pending when the solve arrives and
    // must not undo the win.
    launched.runFor(100);
    world.owl.owlEventSolve();
    launched.runFor(1000);
    EXPECT_EQ(launched.game->shell().myData.whole("9-2_puzzleSolved", 0), 1);
    EXPECT_EQ(rowsOf(Table::pockets, "prize"), 1);
    EXPECT_EQ(stepReports(), 1);
}

TEST_F(Frame, APuzzleWaitingForItsItemIgnoresASolveTheOwlBeganElsewhere) {
    launched.game->shell().myData.set(itemMissing.key, 1);
    // The fixture has already built the puzzle without the flag, so the test leaves and returns to
    // have it built again, this time not playable.
    launched.game->engine().scenes.gotoScene("9.9-1");
    launched.runFor(600);
    launched.game->engine().scenes.gotoScene("9.9-2");
    launched.runFor(600);
    EXPECT_EQ(world.owl.owlStatus, OwlMode::path);
    // Called directly although the status is path, as a solve begun in another scene would arrive.
    world.owl.owlEventSolve();
    world.owl.owlEventReset();
    launched.runFor(1000);
    EXPECT_EQ(launched.game->shell().myData.whole("9-2_puzzleSolved", 0), 0);
    EXPECT_EQ(rowsOf(Table::pockets, "prize"), 0);
    EXPECT_EQ(stepReports(), 0);
}

TEST_F(Frame, LeavingDuringTheShowKeepsWhatWasEarned) {
    world.owl.owlEventSolve();
    // No time runs between the solve and the departure, so the solve's move is cut off before its
    // end and the rewards must not depend on it.
    launched.game->engine().scenes.gotoScene("9.9-1");
    launched.runFor(600);
    launched.relaunch();
    // Read after the relaunch and through launched.game, not through world, which was bound when
    // the fixture was made; so the values must have survived in the save.
    EXPECT_EQ(launched.game->shell().myData.whole("9-2_puzzleSolved", 0), 1);
    EXPECT_EQ(rowsOf(Table::pockets, "prize"), 1);
    EXPECT_EQ(rowsOf(Table::clues, "clue 9-2"), 1);
}

}  // namespace
}  // namespace peakhaven
