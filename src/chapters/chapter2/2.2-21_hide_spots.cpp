// The animal hide of the rug room, close: touch the right five of its fifteen spots and they glow, and four
// colored key things come to lie on the hide.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "chapters/chapter2/hide_spots.h"
#include "chapters/chapter2/keys.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// Runs a touch puzzle on a board and its pictures: a touch changes the board first, a fade
// follows, and the end of that fade checks for the win. HideView holds the board and the nodes,
// and build() hands its methods to the Puzzle as callbacks. Solving and resetting change the board
// first, since showBoard() reads from it where each spot's fade must end. The prize hangs on
// keyThingsOnFloor, which the rug room reads too, so taking it in one place removes it from the
// other.
constexpr PuzzleForm hidePuzzle{
    .instruction = "Touch the correct spots on the animal hide.",
    .solved = hideSpotsSolved,
    .step = {2, 21, "solve puzzle"},
    .back = {.to = "2.2-20", .arrow = BackArrow::sharp},
};
// The rug room's pickup records a step with these same values, so a change of wording here must be
// made there too.
constexpr Step getKeyThings{2, 21, "get key things"};

// Spot and glow share one centre, and no glow is smaller than its spot: spot 1 is 46 by 46, its
// glow 52 by 56.
struct SpotLook {
    Point centre;
    Size spot;
    Size glow;
};
// By spot number, from 1.
constexpr std::array<SpotLook, HideSpots::spots> looks{{
    {{190, 275}, {46, 46}, {52, 56}},
    {{217, 220}, {80, 66}, {84, 68}},
    {{222, 165}, {60, 84}, {70, 90}},
    {{118, 146}, {56, 74}, {60, 76}},
    {{75, 185}, {66, 92}, {70, 100}},
    {{40, 100}, {62, 88}, {70, 90}},
    {{145, 210}, {54, 60}, {58, 66}},
    {{300, 210}, {78, 78}, {82, 80}},
    {{26, 208}, {46, 72}, {46, 74}},
    {{175, 145}, {60, 80}, {64, 82}},
    {{24, 157}, {42, 50}, {44, 50}},
    {{285, 146}, {66, 62}, {68, 68}},
    {{250, 280}, {72, 52}, {78, 58}},
    {{120, 245}, {78, 78}, {82, 78}},
    {{92, 100}, {70, 70}, {74, 74}},
}};
// The spots overlap, and the later of two takes a touch where they do.
constexpr std::array<int, HideSpots::spots> drawOrder{1, 2, 3, 5, 4, 6, 14, 7, 8, 9, 10, 11, 12, 13, 15};

constexpr Millis switchTime = 400;
constexpr Millis owlLightTime = 1400;  // the owl's five spots come on slowly, the others go off at once

// The show of the win, as a timeline: each cue takes its pictures to an alpha in 400 ms.
enum class Shows : std::uint8_t { solutionGlows, spots, glows, spottedHide, prize };
struct Cue {
    Millis at;
    Shows what;
    double alpha;
};
// A fade from 1800 ends at 2200, just as the glows start to go. The fades of the hide and the
// prize overlap from 2800 to 3000, and the show ends at 3200.
constexpr std::array<Cue, 7> winShow{{
    {0, Shows::solutionGlows, 1},
    {500, Shows::spots, 1},
    {1100, Shows::glows, 1},
    {1800, Shows::spots, 0.01},
    {2200, Shows::glows, 0.01},
    {2600, Shows::spottedHide, 0.01},
    {2800, Shows::prize, 1},
}};

struct HideView {
    explicit HideView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    HideSpots board;
    Node spottedHide, prize;
    std::array<Node, HideSpots::spots> spots, glows;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    // Spots count from 1 and the array from 0, so spot 15 is index 14; n must be 1 to 15, as 0
    // would wrap to a huge index.
    Node& spot(int n) { return spots[static_cast<std::size_t>(n - 1)]; }
    Node& glow(int n) { return glows[static_cast<std::size_t>(n - 1)]; }
    static const SpotLook& look(int n) { return looks[static_cast<std::size_t>(n - 1)]; }
    static std::string pictureOf(int n, std::string_view suffix) {
        return "images/chapter2/2-21_spot-" + std::to_string(n) + std::string{suffix};
    }

    void place() {
        puzzle.background("images/chapter2/2-21_bg-no-spots.jpg");
        spottedHide = puzzle.background("images/chapter2/2-21_bg-spots.jpg");
        for (int n = 1; n <= HideSpots::spots; ++n) {
            glow(n) = puzzle.picture(pictureOf(n, "-glow.png"), look(n).centre, look(n).glow);
            glow(n).setAlpha(0.01);
        }
        for (const int n : drawOrder) {
            spot(n) = puzzle.picture(pictureOf(n, ".png"), look(n).centre, look(n).spot);
            spot(n).setAlpha(0.01);
            puzzle.onTouch(spot(n), [this, n](Phase phase, Point) {
                if (phase == Phase::began) touch(n);
            });
        }
        prize = puzzle.picture("images/chapter2/2-21_key.png", {240, 160}, {70, 70});
        prize.hide();
        puzzle.onTap(prize, [this](Point) { takePrize(); });
        // The rest is for coming back to a solved puzzle: the bare hide shows, with the prize on
        // it only if still untaken.
        if (!puzzle.solved()) return;
        spottedHide.setAlpha(0.01);
        prize.setVisible(puzzle.is(keyThingsOnFloor));
    }

    static double alphaOf(bool on) { return on ? 1.0 : 0.01; }

    // The board switches before the fade starts, so on(n) already gives the new state: a spot just
    // turned on fades to 1. The win waits until the fade is over and rest(n) has been told.
    void touch(int n) {
        if (puzzle.solved() || !board.touch(n)) return;
        animator().animate(spot(n), {.time = switchTime, .alpha = alphaOf(board.on(n)), .onComplete = [this, n] {
                                         board.rest(n);
                                         if (board.solved()) puzzle.win();
                                     }});
    }

    // Before the owl moves the spots: a switch under way ends where it was going, and wins nothing.
    void stop() {
        // Cancelling comes first, or a running fade would go on changing the alpha set here. A
        // cancelled fade never gets to its own rest(n), so restAll() stands in for it.
        for (int n = 1; n <= HideSpots::spots; ++n) {
            animator().cancelFor(spot(n));
            spot(n).setAlpha(alphaOf(board.on(n)));
        }
        board.restAll();
    }

    // Every spot to the board, the last to finish telling `done`.
    void showBoard(Millis onTime, Millis offTime, std::function<void()> done) {
        // `done` must hang on one of the slowest fades. On a solve the lit spots take 1400 ms and
        // the others 400, so it goes to a lit spot of the solution; on spot 15, if unlit, it would
        // come a second early. With that solution spot off, as after a reset, spot 15 is started
        // last and carries it.
        const int last = board.on(HideSpots::solution.back()) ? HideSpots::solution.back() : HideSpots::spots;
        for (int n = 1; n <= HideSpots::spots; ++n) {
            animator().animate(spot(n), {.time = board.on(n) ? onTime : offTime,
                                         .alpha = alphaOf(board.on(n)),
                                         .onComplete = n == last ? std::move(done) : nullptr});
        }
    }

    void show() {
        // Visible from the start of the show so that it can be tapped at once; its cue only raises
        // the alpha.
        prize.setAlpha(0.01).show();
        for (const Cue& cue : winShow) {
            const auto to = [&](Node node) {
                animator().animate(node, {.time = 400, .delay = cue.at, .alpha = cue.alpha});
            };
            switch (cue.what) {
                case Shows::solutionGlows:
                    for (const int n : HideSpots::solution) to(glow(n));
                    break;
                case Shows::spots:
                    for (Node node : spots) to(node);
                    break;
                case Shows::glows:
                    for (Node node : glows) to(node);
                    break;
                case Shows::spottedHide:
                    to(spottedHide);
                    break;
                case Shows::prize:
                    to(prize);
                    break;
            }
        }
    }

    // The prize can be taken from the moment of the win, before it has faded in.
    void takePrize() {
        if (!puzzle.solved() || !puzzle.is(keyThingsOnFloor)) return;
        // With the flag cleared, a second tap stops at the check above and gives nothing.
        puzzle.set(keyThingsOnFloor, 0);
        prize.hide();
        puzzle.give("four key things");
        puzzle.done(getKeyThings);
        puzzle.say("On the fur rug you find four colored key things.");
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({keyThingsOnFloor});
    HideView& view = puzzle.keep<HideView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.show(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.board.solve();
        view.showBoard(owlLightTime, switchTime, std::move(done));
    });
    puzzle.onReset([&view](std::function<void()> done) {
        view.board.reset();
        view.showBoard(switchTime, switchTime, std::move(done));
    });
    puzzle.hints({
        {scenesBut(21), Point{40, 280}},
        {step(21, getKeyThings.detail), Point{240, 170}},
    });
}

const PuzzleScene scene{"2.2-21", hidePuzzle, build};

}  // namespace
}  // namespace peakhaven
