// The broken painting of the painting room: eight pieces dragged into the empty frame restore the painting of
// Athena, which can then be taken down.
#include <string>

#include "chapters/chapter1/jigsaws.h"
#include "chapters/chapter1/keys.h"
#include "chapters/common/drag.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// The flag is shared with the painting room, which picks its wall picture by it, and the step is
// numbered 28 to match that room's hint.
constexpr PuzzleForm form{
    .instruction = "Put the pieces of the painting back together.",
    .solved = paintingPuzzleSolved,
    .step = {1, 28, "solve puzzle"},
    .back = {.to = "1.1-28", .walk = Walk::indoors, .arrow = BackArrow::smooth},
    .hidesBackpack = true,
};
constexpr Step getPainting{1, 29, "get painting"};
constexpr Millis ownMove = 500;  // the owl's solve and reset move every piece at once

void build(Puzzle& puzzle) {
    puzzle.owns({paintingOnWall});
    puzzle.background("images/chapter1/1-29_emptyWall.jpg");
    // The frame is a layer of its own over the empty wall, so fading it out later leaves the bare
    // wall behind.
    Node frame = puzzle.background("images/chapter1/1-29_JustFrame.jpg");
    Node painting = puzzle.picture("images/chapter1/1-29_finished.jpg", paintingJigsaw.picture);
    // The finished painting waits almost invisible in its place until the puzzle is solved.
    painting.setAlpha(0.01);

    Drag& drag = puzzle.keep<Drag>(
        puzzle, DragRules{.tintPlaced = false, .placedAlpha = 0.5, .snapSound = "audio/sounds/diceclick.wav"});
    for (std::size_t i = 0; i < paintingPieces.size(); ++i) {
        const JigsawPiece& piece = paintingPieces[i];
        // Values and file names count from 1, the array from 0: the piece at index 2 has value 3
        // and the picture 1-29_piece3.png.
        const int value = static_cast<int>(i) + 1;
        Node node =
            puzzle.picture("images/chapter1/1-29_piece" + std::to_string(value) + ".png", piece.start, piece.size);
        drag.add(node, value, piece.start, piece.target);
    }
    // Runs after each placed piece; only the one that completes the set wins.
    drag.onPlaced([&puzzle, &drag](DragPiece&, std::size_t) {
        if (drag.allPlaced()) puzzle.win();
    });
    Animator& animator = puzzle.world().shell.engine.animator;
    puzzle.shows([&drag, &animator, painting] {
        for (auto& piece : drag.pieces()) animator.animate(piece->node, {.time = 300, .alpha = 0.01});
        // The painting was made before the pieces and so lies below them; it has to come forward
        // to cover them.
        painting.toFront();
        animator.animate(painting, {.time = 500, .alpha = 1.0});
    });
    puzzle.onTap(painting, [&puzzle, &animator, painting, frame](Point) {
        // The painting can be tapped before it is solved, being only faded, so the solved flag is
        // tested here. The second test ignores further taps once it has been taken.
        if (!puzzle.solved() || !puzzle.is(paintingOnWall)) return;
        puzzle.done(getPainting);
        invisibleBackpack(puzzle.world(), false);
        puzzle.give("painting of Athena");
        // With this flag at 0 the painting room shows its wall without the painting and no longer
        // offers the way here.
        puzzle.set(paintingOnWall, 0);
        animator.animate(painting, {.time = 300, .alpha = 0.01});
        animator.animate(frame, {.time = 300, .alpha = 0.01});
    });
    puzzle.onSolve([&drag](std::function<void()> done) { drag.moveAllToTargets(ownMove, std::move(done)); });
    puzzle.onReset([&drag](std::function<void()> done) { drag.moveAllToStarts(ownMove, std::move(done)); });

    // On a return after solving, the pieces are hidden and can't be dragged. Painting and frame
    // appear at full strength only while the painting still hangs; otherwise just the empty wall
    // is left.
    if (puzzle.solved()) {
        for (auto& piece : drag.pieces()) {
            piece->clickable = false;
            piece->node.hide();
        }
        const bool onWall = puzzle.is(paintingOnWall);
        painting.setAlpha(1).setVisible(onWall).toFront();
        frame.setVisible(onWall);
    }
    const Area back = puzzle.backArrow();
    puzzle.hints({
        {scene(28), std::nullopt},
        {step(29, getPainting.detail), paintingJigsaw.picture},
        {scenesUpTo(27), back},
        {scenesFrom(30), back},
    });
}

const PuzzleScene scene{"1.1-29", form, build};

}  // namespace
}  // namespace peakhaven
