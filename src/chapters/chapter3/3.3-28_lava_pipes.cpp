// The lava-pipe board on the study's desk, under a drawing that must first be moved away. Two pipes touched in turn
// swap cells; lava runs from the source in the middle along whatever pipes join, and once it leaves the board at
// all four corner orbs the board clears and the paper beneath shows the recipe for Greek fire.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chapters/chapter3/keys.h"
#include "chapters/chapter3/swap_view.h"
#include "chapters/common/puzzle.h"
#include "overlay/labels.h"
#include "overlay/world.h"
#include "shell/shell.h"

namespace peakhaven {
namespace {

constexpr int cells = 25;
constexpr int source = 13;
constexpr double tileSide = 42;
constexpr Point parked{-100, -100};
constexpr Point backHint{40, 280};
constexpr Point drawingHint{260, 160};
constexpr Point middle{240, 160};
constexpr Size screen{480, 320};
constexpr Size grown{960, 640};
constexpr double drawingAway = 500;

constexpr std::string_view recipe =
    "- Recipe for Greek Fire - \n\n 1. Pitch \n 2. Saltpeter \n 3. Sulphur \n 4. Iron Filings \n\n Add all the "
    "ingredients, then mix well.  Very explosive!";

// Cell (r, c) is slot 5 (r - 1) + c; its tiles overlap their neighbours by 3 units.
Point cellAt(int slot) { return {175 + 39.0 * ((slot - 1) % 5), 78 + 39.0 * ((slot - 1) / 5)}; }

// The pictures of each pipe kind, and of its lava; the last kind is the source.
struct PipeLook {
    std::string_view tile, lava;
};
constexpr std::array<PipeLook, 7> looks{{
    {"images/chapter3/3-28_hori-1.png", "images/chapter3/3-28_hori-lava.png"},
    {"images/chapter3/3-28_verti-1.png", "images/chapter3/3-28_verti-lava.png"},
    {"images/chapter3/3-28_corner-23.png", "images/chapter3/3-28_corner-23-lava.png"},
    {"images/chapter3/3-28_corner-11.png", "images/chapter3/3-28_corner-11-lava.png"},
    {"images/chapter3/3-28_corner-3.png", "images/chapter3/3-28_corner-3-lava.png"},
    {"images/chapter3/3-28_corner-15.png", "images/chapter3/3-28_corner-15-lava.png"},
    {"images/chapter3/3-28_center.png", "images/chapter3/3-28_center-lava.png"},
}};

// The orbs, by the flow's order; drawn top right, top left, bottom left, bottom right.
struct OrbLook {
    std::string_view picture;
    Point centre;
    Size size;
};
constexpr std::array<OrbLook, 4> orbLooks{{
    {"images/chapter3/3-28_orbTopLeft.png", {130, 80}, {70, 60}},
    {"images/chapter3/3-28_orbTopRight.png", {330, 35}, {60, 70}},
    {"images/chapter3/3-28_orbBottomRight.png", {380, 235}, {70, 60}},
    {"images/chapter3/3-28_orbBottomLeft.png", {175, 285}, {60, 70}},
}};
constexpr std::array<LavaFlow::Orb, 4> orbsDrawn{LavaFlow::topRight, LavaFlow::topLeft, LavaFlow::bottomLeft,
                                                 LavaFlow::bottomRight};

constexpr Millis slideTime = 600;
constexpr Millis firstMove = 500, secondMove = 600;
constexpr Millis lavaFade = 500, lavaWait = 700;
// The owl's solve: the orbs lit at once, and its picture flashing over the board.
constexpr Millis owlFlashIn = 500, owlFlashOut = 300;
// The win: the board fades, the paper comes close, the recipe shows and the board picture goes.
constexpr Millis clearTime = 500, growAt = 600, growTime = 500, recipeAt = 1100, recipeTime = 10, uncoverAt = 1200,
                 uncoverTime = 500;

struct PipeView {
    explicit PipeView(Puzzle& puzzle) : turn(puzzle, SwapPuzzle::lava()) {}

    SwapTurn turn;
    std::array<Node, cells + 1> pipes, lava;  // by piece, named after its start cell, from 1
    std::array<bool, cells + 1> lavaShown{};
    std::array<Node, 4> orbs;
    std::array<bool, 4> orbShown{};
    PickGlows glows;
    Node background, paper, recipeText, base, drawing, solvePicture;

    SwapBoard& board() { return turn.board(); }
    Animator& animator() { return turn.animator(); }

    void moveDrawing() {
        Puzzle& puzzle = turn.puzzle();
        puzzle.set(pipePaperMoved, 1);
        puzzle.done({3, 28, "move paper"});
        puzzle.setPlayable(true);
        animator().animate(drawing, {.time = slideTime, .y = drawingAway});
        turn.later(slideTime, [this] { runLava(); });
    }

    // Every touch on a pipe picks it while a pick is taken: a finger held past the glow picks again where it
    // moves or is lifted, so lifting it on the same pipe gives the pick up and sliding it onto another swaps them.
    void touch(int piece) {
        const int slot = board().slotOf(piece);
        const SwapPick picked = turn.pick(slot);
        if (picked.kind == SwapPick::none) return;
        glows.show(turn, picked, cellAt(slot), [this, picked] { swap(picked); });
    }

    // Picked twice, a pipe stays where it is, and the lava runs again all the same.
    void swap(SwapPick picked) {
        if (picked.kind == SwapPick::swap) {
            // The board has swapped them already: the first-picked pipe goes to the second cell, a little ahead.
            move(board().pieceIn(picked.second), cellAt(picked.second), firstMove);
            move(board().pieceIn(picked.first), cellAt(picked.first), secondMove);
        }
        turn.later(secondMove, [this] { runLava(); });
    }

    void move(int piece, Point to, Millis time) {
        for (const Node& node : {pipes[piece], lava[piece]})
            animator().animate(node, {.time = time, .x = to.x, .y = to.y});
    }

    void runLava() {
        const LavaFlow flow = LavaFlow::of(board());
        for (int slot = 1; slot <= cells; ++slot) {
            if (slot == source) continue;
            const int piece = board().pieceIn(slot);
            light(lava[piece], lavaShown[piece], flow.lit[slot]);
        }
        for (std::size_t orb = 0; orb < orbs.size(); ++orb) light(orbs[orb], orbShown[orb], flow.orbs[orb]);
        turn.later(lavaWait, [this] { turn.end(); });
    }

    void light(Node node, bool& shown, bool lit) {
        if (shown == lit) return;
        shown = lit;
        animator().animate(node, {.time = lavaFade, .alpha = lit ? 1.0 : 0.01});
    }

    // Whatever a pick, a swap or the lava was doing ends: every pipe rests in its cell, lit as the board has it.
    void stop() {
        turn.stop();
        const LavaFlow flow = LavaFlow::of(board());
        for (int slot = 1; slot <= cells; ++slot) {
            const int piece = board().pieceIn(slot);
            for (const Node& node : {pipes[piece], lava[piece]}) {
                animator().cancelFor(node);
                node.moveTo(cellAt(slot));
            }
            lavaShown[piece] = flow.lit[slot];
            lava[piece].setAlpha(flow.lit[slot] ? 1.0 : 0.01);
        }
        for (std::size_t orb = 0; orb < orbs.size(); ++orb) {
            animator().cancelFor(orbs[orb]);
            orbShown[orb] = flow.orbs[orb];
            orbs[orb].setAlpha(flow.orbs[orb] ? 1.0 : 0.01);
        }
        glows.putOut(turn);
        animator().cancelFor(drawing);
        drawing.moveTo(middle.x, drawingAway);
    }

    void owlSolve(std::function<void()> done) {
        for (const Node& orb : orbs) orb.setAlpha(1.0);
        animator().animate(solvePicture, {.time = owlFlashIn, .alpha = 1.0});
        animator().animate(solvePicture, {.time = owlFlashOut, .delay = owlFlashIn, .alpha = 0.01});
        turn.later(owlFlashIn + owlFlashOut, std::move(done));
    }

    void showWin() {
        for (int piece = 1; piece <= cells; ++piece)
            for (const Node& node : {pipes[piece], lava[piece]})
                animator().animate(node, {.time = clearTime, .alpha = 0.01});
        for (const Node& orb : orbs) animator().animate(orb, {.time = clearTime, .alpha = 0.01});
        for (const Node& node : {base, background, paper})
            animator().animate(node, {.time = growTime, .delay = growAt, .width = grown.width, .height = grown.height});
        animator().animate(recipeText, {.time = recipeTime, .delay = recipeAt, .alpha = 1.0});
        animator().animate(base, {.time = uncoverTime, .delay = uncoverAt, .alpha = 0.01});
    }

    // The look of a visit after the win: the paper close up with the recipe on it, nothing else.
    void showSolved() {
        for (int piece = 1; piece <= cells; ++piece) {
            pipes[piece].hide();
            lava[piece].hide();
        }
        for (const Node& node : orbs) node.hide();
        base.hide();
        drawing.hide();
        background.resize(grown.width, grown.height);
        paper.resize(grown.width, grown.height);
        recipeText.setAlpha(1.0);
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({pipePaperMoved});
    PipeView& view = puzzle.keep<PipeView>(puzzle);
    view.background = puzzle.background("images/chapter3/3-28_background.jpg");
    view.paper = puzzle.picture("images/chapter3/3-28_paper.png", Point{220, 160}, screen);
    const Shell& shell = puzzle.world().shell;
    view.recipeText = puzzle.view().text(
        getTranslation(shell, recipe), {100, 20},
        {.font = std::string{systemFont}, .size = 20, .width = 290, .align = Align::centre, .color = black});
    view.recipeText.setAlpha(0);
    view.base = puzzle.picture("images/chapter3/3-28_base.png", middle, screen);
    const auto pipeOf = [&view](int piece) {
        const PipeLook& look = looks[static_cast<std::size_t>(SwapPuzzle::lava().kind[piece])];
        return std::string{look.tile};
    };
    view.pipes[source] = puzzle.picture(pipeOf(source), cellAt(source), Size{tileSide, tileSide});
    for (int piece = 1; piece <= cells; ++piece) {
        if (piece == source) continue;
        view.pipes[piece] = puzzle.picture(pipeOf(piece), cellAt(piece), Size{tileSide, tileSide});
        puzzle.onTouch(view.pipes[piece], [&view, piece](Phase, Point) { view.touch(piece); });
    }
    view.glows.first = puzzle.picture("images/chapter3/3-28_glow1.png", parked, Size{tileSide, tileSide});
    view.glows.second = puzzle.picture("images/chapter3/3-28_glow2.png", parked, Size{tileSide, tileSide});
    for (const Node& glow : {view.glows.first, view.glows.second}) glow.setAlpha(0.01);
    for (int piece = 1; piece <= cells; ++piece) {
        const PipeLook& look = looks[static_cast<std::size_t>(SwapPuzzle::lava().kind[piece])];
        view.lava[piece] = puzzle.picture(look.lava, cellAt(piece), Size{tileSide, tileSide});
        view.lavaShown[piece] = piece == source;
        view.lava[piece].setAlpha(piece == source ? 1.0 : 0.01);
    }
    for (const LavaFlow::Orb orb : orbsDrawn) {
        const OrbLook& look = orbLooks[orb];
        view.orbs[orb] = puzzle.picture(look.picture, look.centre, look.size);
        view.orbs[orb].setAlpha(0.01);
    }
    view.drawing = puzzle.picture("images/chapter3/3-28_drawing.png", middle, screen);
    view.solvePicture = puzzle.picture("images/chapter3/3-28_solve.png", middle, screen);
    view.solvePicture.setAlpha(0.01);

    // No pick is taken until the lava has first run over the uncovered board.
    view.turn.close();
    const bool paperMoved = puzzle.is(pipePaperMoved);
    if (puzzle.solved()) {
        view.showSolved();
    } else if (paperMoved) {
        view.drawing.hide().moveTo(middle.x, drawingAway);
        view.runLava();
    } else {
        puzzle.onTouch(view.drawing, [&view, &puzzle](Phase, Point) {
            if (!puzzle.is(pipePaperMoved)) view.moveDrawing();
        });
    }
    puzzle.setPlayable(paperMoved);

    puzzle.rewards([&puzzle] { puzzle.clue("clue text " + std::string{recipe}); });
    puzzle.shows([&view] { view.showWin(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.owlSolve(std::move(done)); });
    // The owl's reset button does nothing here.
    puzzle.hints({
        {scenesBut(28), backHint},
        {step(28, "move paper"), drawingHint},
    });
}

constexpr PuzzleForm form{
    .instruction = "Swap pieces to build a path and light all four corner orbs.",
    .solved = pipePuzzleSolved,
    .step = {3, 28, "solve puzzle"},
    .back = {.to = "3.3-27", .arrow = BackArrow::sharp},
};

const PuzzleScene scene{"3.3-28", form, build};

}  // namespace
}  // namespace peakhaven
