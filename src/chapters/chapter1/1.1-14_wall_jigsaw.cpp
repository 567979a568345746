// The jigsaw on the wall of the servants' room: fifteen pieces dragged into the frame make the picture whole, and
// its clue page goes into the notepad.
#include <string>

#include "chapters/chapter1/jigsaws.h"
#include "chapters/common/drag.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// Fifteen pieces are laid over a finished picture and a clue mark that start almost transparent.
// Each placed piece prompts a check of the whole set, and the last one wins the puzzle. The win
// gives the clue page and runs a show in which the pieces fade into the finished picture. The
// owl's solve and reset send the pieces through the same Drag object, whose done callback marks
// the end of the move. A scene built after the win skips to the end state.
constexpr PuzzleForm form{
    .instruction = "Put the pieces together.",
    .solved = {"1-14_puzzleSolved"},
    .step = {1, 13, "solve puzzle"},
    .back = {.to = "1.1-13", .arrow = BackArrow::smooth},
};
constexpr Point clueCorner{54, 25};
constexpr Size clueSize{108, 50};
constexpr Color placedGrey{150, 150, 155};
constexpr Color firstPlacedGrey{150, 150, 150};
constexpr Millis ownMove = 500;  // the owl's solve and reset move every piece at once

void build(Puzzle& puzzle) {
    puzzle.background("images/chapter1/1-14_background.jpg");
    Node finished = puzzle.picture("images/chapter1/1-14_finished.jpg", servantsJigsaw.picture);
    Node clueMark = puzzle.picture("images/chapter1/1-14_clue.png", clueCorner, clueSize);
    Node glow = puzzle.picture("images/chapter1/1-14_clueGlow.png", clueCorner, clueSize);
    finished.setAlpha(0.01);
    clueMark.setAlpha(0.2);
    glow.setAlpha(0.01);

    Drag& drag = puzzle.keep<Drag>(puzzle, DragRules{});
    for (std::size_t i = 0; i < servantsPieces.size(); ++i) {
        const JigsawPiece& piece = servantsPieces[i];
        // Values run from 1 to 15, one above the index, and also name the picture files: index 0
        // loads piece1.
        const int value = static_cast<int>(i) + 1;
        Node node =
            puzzle.picture("images/chapter1/1-14_piece" + std::to_string(value) + ".png", piece.start, piece.size);
        DragPiece& dragged = drag.add(node, value, piece.start, piece.target);
        dragged.placedTint = value == 1 ? firstPlacedGrey : placedGrey;
    }
    drag.onPlaced([&puzzle, &drag](DragPiece&, std::size_t) {
        if (drag.allPlaced()) puzzle.win();
    });
    // The page is the puzzle's reward, kept at the win: leaving during the show loses nothing.
    puzzle.rewards([&puzzle] { puzzle.clue("clue 1-14"); });
    Animator& animator = puzzle.world().shell.engine.animator;
    // The pieces fade out while the finished picture fades in, both over 1000 ms. Then the glow
    // rises for 1000 ms and starts to sink at 1050, so its two alpha animations don't overlap; the
    // clue mark rises beside it and stays.
    puzzle.shows([&drag, &animator, finished, clueMark, glow] {
        for (auto& piece : drag.pieces()) animator.animate(piece->node, {.time = 1000, .alpha = 0.01});
        animator.animate(finished, {.time = 1000, .alpha = 1.0, .onComplete = [&animator, clueMark, glow] {
                                        animator.animate(glow, {.time = 1000, .alpha = 1.0});
                                        animator.animate(glow, {.time = 500, .delay = 1050, .alpha = 0.01});
                                        animator.animate(clueMark, {.time = 1000, .alpha = 1.0});
                                    }});
    });
    puzzle.onSolve([&drag](std::function<void()> done) { drag.moveAllToTargets(ownMove, std::move(done)); });
    // The glow goes at once. The other two fade in 300 ms, so they are gone before the pieces
    // finish their 500 ms move.
    puzzle.onReset([&drag, &animator, finished, clueMark, glow](std::function<void()> done) {
        glow.setAlpha(0.01);
        drag.moveAllToStarts(ownMove, std::move(done));
        animator.animate(finished, {.time = 300, .alpha = 0.01});
        animator.animate(clueMark, {.time = 300, .alpha = 0.01});
    });

    // On a return after the win, the pieces are out of play and the pictures stand as the show
    // leaves them, without the glow.
    if (puzzle.solved()) {
        for (auto& piece : drag.pieces()) {
            piece->clickable = false;
            piece->node.hide();
        }
        finished.setAlpha(1);
        clueMark.setAlpha(1);
        const Area frame = servantsJigsaw.picture;
        puzzle.detail({frame.left, frame.top, 213, 245}, "You have already solved that puzzle.");
    }
    const Area back = puzzle.backArrow();
    puzzle.hints({
        {step(13, "solve puzzle"), std::nullopt},
        {scene(14), std::nullopt},
        {scenesBut(14), back},
    });
}

const PuzzleScene scene{"1.1-14", form, build};

}  // namespace
}  // namespace peakhaven
