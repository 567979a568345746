// The jigsaw on the wall of the room beyond the house: nine pieces scattered on the left, each dragged onto its own
// place on the right. Finished, the picture glows and its pattern goes into the notepad: it is the pattern of the
// chest of drawers.
#include <fmt/format.h>

#include <array>

#include "chapters/chapter4/keys.h"
#include "chapters/common/drag.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm form{
    .instruction = "Put the pieces together.",
    .solved = jigsawSolved,
    .step = {4, 21, "solve puzzle"},
    .back = {.to = "4.4-20", .walk = Walk::indoors, .arrow = BackArrow::sharp},
};

struct JigsawPiece {
    Size size;
    Point start;
    Point target;
    double grabGap;  // how far left of the finger its right edge is held
};

constexpr std::array<JigsawPiece, 9> pieces{{
    {{72, 80}, {110, 220}, {278, 84}, 20},
    {{88, 82}, {180, 80}, {328, 94}, 20},
    {{94, 90}, {120, 150}, {370, 105}, 20},
    {{82, 106}, {120, 80}, {413, 119}, 10},
    {{102, 78}, {80, 80}, {287, 141}, 20},
    {{94, 76}, {180, 220}, {342, 172}, 20},
    {{96, 102}, {200, 160}, {272, 204}, 20},
    {{148, 82}, {100, 160}, {324, 234}, 20},
    {{88, 128}, {80, 240}, {399, 212}, 15},
}};

// The owl carries each piece home at its own pace, the last the slowest; its reset sweeps them back at once.
constexpr std::array<Millis, 9> owlSolveTimes{500, 600, 700, 600, 500, 800, 700, 600, 900};
constexpr std::array<Millis, 9> owlResetTimes{100, 100, 100, 100, 100, 100, 100, 100, 120};

constexpr Color lockedTint{150, 150, 150};

void build(Puzzle& puzzle) {
    puzzle.background("images/chapter4/4-21_background.jpg");
    // A locked piece goes to the back, below every free one, so that no free piece can end up out of reach under
    // the locked ones.
    Drag& drag = puzzle.keep<Drag>(puzzle, DragRules{.verticalLift = false, .snap = 20});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const JigsawPiece& piece = pieces[i];
        const int value = static_cast<int>(i) + 1;
        Node node = puzzle.picture(fmt::format("images/chapter4/4-21_piece-{}.png", value), piece.start, piece.size);
        DragPiece& dragged = drag.add(node, value, piece.start, piece.target);
        dragged.liftGap = piece.grabGap;
        dragged.placedTint = lockedTint;
    }
    Node finished = puzzle.picture("images/chapter4/4-21_solved.jpg", {240, 160}, {480, 320});
    Node glow = puzzle.picture("images/chapter4/4-21_glow.png", {240, 160}, {480, 320});
    finished.setAlpha(0.01);
    glow.setAlpha(0.01);

    drag.onPlaced([&puzzle, &drag](DragPiece&, std::size_t) {
        if (drag.allPlaced()) puzzle.win();
    });
    // The page is the puzzle's prize: it is in the notepad from the moment of the win, and drawn there a little
    // later.
    puzzle.rewards([&puzzle] { puzzle.clue("clue 4-21"); });
    puzzle.shows([&puzzle, finished, glow] {
        Animator& animator = puzzle.world().shell.engine.animator;
        finished.toFront();
        glow.toFront();
        animator.animate(finished, {.time = 500, .alpha = 1.0});
        animator.animate(glow, {.time = 500, .delay = 500, .alpha = 1.0});
        animator.animate(glow, {.time = 500, .delay = 1200, .alpha = 0.01});
    });
    puzzle.onSolve([&drag](std::function<void()> done) { drag.moveAllToTargets(owlSolveTimes, std::move(done)); });
    puzzle.onReset([&drag](std::function<void()> done) { drag.moveAllToStarts(owlResetTimes, std::move(done)); });

    if (puzzle.solved()) {
        for (auto& piece : drag.pieces()) piece->clickable = false;
        finished.setAlpha(1).toFront();
        glow.toFront();
    }
    puzzle.hints({
        {scenesBut(21), Point{40, 280}},
        {scene(21), std::nullopt},
    });
}

const PuzzleScene scene{"4.4-21", form, build};

}  // namespace
}  // namespace peakhaven
