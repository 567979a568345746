// The ring of wedges beside the lava river: a round picture cut into ten wedges about a fixed disc. Two wedges
// picked in turn swap places; when the ten follow each other round the ring, from whichever slot, the way across
// the lava is laid and the river shows it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chapters/chapter3/keys.h"
#include "chapters/chapter3/swap_view.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr int wedges = 10;
constexpr Point centre{240, 160};
constexpr Size pictureSize{320, 320};
constexpr Millis glowTime = 500;
constexpr Millis turnTime = 500;
constexpr Millis settleWait = 600;
constexpr Millis owlLag = 100;
constexpr Millis owlTime = turnTime + owlLag;
constexpr Millis glowTurnBack = 200;
constexpr Millis wholeGlowIn = 500, wholeGlowOutAt = 700, wholeGlowOut = 500;
constexpr Point backHint{40, 280};
constexpr std::string_view chime = "audio/sounds/itemPickUp2.wav";

// A wedge turned to 0 stands left of the centre; slot s lies a turn of 36 s degrees on, slot 10 back at 0.
constexpr double angleOf(int slot) { return slot == wedges ? 0 : 36.0 * slot; }

// The pictures of wedge n: "piece" or "glow", then the pair it belongs to and which of the two it is.
std::string wedgePicture(std::string_view kind, int wedge) {
    return "images/chapter3/3-16_" + std::string{kind} + std::to_string((wedge + 1) / 2) + "-" +
           std::to_string(2 - wedge % 2) + ".png";
}

// Three circles a slot along its wedge, from the rim inwards.
constexpr std::array<double, 3> radii{40, 30, 20};
constexpr std::array<std::array<Point, 3>, wedges> circles{{
    {{{120, 100}, {150, 114}, {180, 130}}},
    {{{180, 45}, {197, 78}, {212, 105}}},
    {{{260, 30}, {255, 60}, {250, 90}}},
    {{{335, 65}, {305, 95}, {290, 110}}},
    {{{365, 140}, {340, 145}, {300, 150}}},
    {{{360, 220}, {330, 205}, {300, 190}}},
    {{{300, 280}, {285, 245}, {270, 220}}},
    {{{220, 295}, {225, 260}, {230, 225}}},
    {{{150, 250}, {170, 230}, {195, 205}}},
    {{{110, 180}, {145, 175}, {180, 170}}},
}};
// Drawn in this order, so that where neighbours overlap slot 2 wins over slot 1, and slot 9 over slot 10.
constexpr std::array<int, wedges> circlesDrawn{1, 2, 10, 9, 8, 7, 6, 5, 4, 3};

// The owl's moves hold the wedges bound for these slots back a little.
constexpr bool lagging(int slot) { return slot == 3 || slot == 6 || slot == 8 || slot == 10; }

struct WedgeView {
    explicit WedgeView(Puzzle& puzzle) : turn(puzzle, SwapPuzzle::wedges()) {}

    SwapTurn turn;
    std::array<Node, wedges + 1> pieces, glows;  // by wedge, from 1
    Node disc, wholeGlow;

    SwapBoard& board() { return turn.board(); }
    Animator& animator() { return turn.animator(); }

    // Every touch on a slot's circles picks it while a pick is taken, so a finger held past the glow picks again.
    void pick(int slot) {
        const int wedge = board().pieceIn(slot);
        const SwapPick picked = turn.pick(slot);
        if (picked.kind == SwapPick::none) return;
        animator().animate(glows[wedge], {.time = glowTime, .alpha = 1.0});
        if (picked.kind == SwapPick::mark) {
            turn.later(glowTime, [this] { turn.open(); });
            return;
        }
        turn.later(glowTime, [this] {
            for (int w = 1; w <= wedges; ++w) animator().animate(glows[w], {.time = glowTime, .alpha = 0.01});
        });
        turn.later(2 * glowTime, [this, picked] { swap(picked); });
    }

    void swap(SwapPick picked) {
        if (picked.kind == SwapPick::giveUp) {
            turn.open();
            return;
        }
        // The board has swapped them already: each wedge turns, with its glow, to the slot it now stands in.
        for (const int slot : {picked.first, picked.second}) {
            const int wedge = board().pieceIn(slot);
            for (const Node& node : {pieces[wedge], glows[wedge]})
                animator().animate(node, {.time = turnTime, .rotation = angleOf(slot)});
            pieces[wedge].toFront();
        }
        disc.toFront();
        turn.later(turnTime, [this] {
            for (int w = 1; w <= wedges; ++w) glows[w].toFront();
            disc.toFront();
        });
        turn.later(turnTime + settleWait, [this] { turn.end(); });
    }

    // The owl's moves: every wedge, and its glow, turns to the slot the board gives it.
    void turnAll(std::function<void()> done) {
        for (int w = 1; w <= wedges; ++w) {
            const int slot = board().slotOf(w);
            const Millis lag = lagging(slot) ? owlLag : 0;
            animator().animate(pieces[w], {.time = turnTime, .delay = lag, .rotation = angleOf(slot)});
            animator().animate(glows[w], {.time = glowTurnBack, .delay = lag, .rotation = angleOf(slot)});
        }
        turn.later(owlTime, std::move(done));
    }

    // Whatever a pick or a turn was doing ends: every wedge stands in its slot, and no glow is lit.
    void stop() {
        turn.stop();
        for (int w = 1; w <= wedges; ++w) {
            animator().cancelFor(pieces[w]);
            animator().cancelFor(glows[w]);
            pieces[w].setRotation(angleOf(board().slotOf(w)));
            glows[w].setRotation(angleOf(board().slotOf(w))).setAlpha(0.01);
        }
        for (int w = 1; w <= wedges; ++w) glows[w].toFront();
        disc.toFront();
        wholeGlow.toFront();
    }

    void showWin() {
        wholeGlow.setRotation(angleOf(board().slotOf(wedges))).toFront();
        turn.puzzle().sound(chime);
        animator().animate(wholeGlow, {.time = wholeGlowIn, .alpha = 1.0});
        animator().animate(wholeGlow, {.time = wholeGlowOut, .delay = wholeGlowOutAt, .alpha = 0.01});
    }
};

void build(Puzzle& puzzle) {
    puzzle.background("images/chapter3/3-16_background.jpg");
    WedgeView& view = puzzle.keep<WedgeView>(puzzle);
    Group ring = puzzle.view().group();
    for (int slot = 1; slot <= wedges; ++slot) {
        const int wedge = view.board().pieceIn(slot);
        view.pieces[wedge] = ring.image(wedgePicture("piece", wedge), centre, pictureSize);
        view.pieces[wedge].setRotation(angleOf(slot));
    }
    for (int slot = 1; slot <= wedges; ++slot) {
        const int wedge = view.board().pieceIn(slot);
        view.glows[wedge] = ring.image(wedgePicture("glow", wedge), centre, pictureSize);
        view.glows[wedge].setRotation(angleOf(slot)).setAlpha(0.01);
    }
    view.disc = ring.image("images/chapter3/3-16_center.png", centre, pictureSize);
    view.wholeGlow = ring.image("images/chapter3/3-16_whole-glow.png", centre, pictureSize);
    view.wholeGlow.setAlpha(0.01);
    for (const int slot : circlesDrawn) {
        for (std::size_t i = 0; i < radii.size(); ++i) {
            Node circle = puzzle.view().circle(circles[static_cast<std::size_t>(slot - 1)][i], radii[i]);
            circle.setAlpha(0.01);
            puzzle.onTouch(circle, [&view, slot](Phase, Point) { view.pick(slot); });
        }
    }
    puzzle.shows([&view] { view.showWin(); });
    puzzle.onStop([&view] { view.stop(); });
    view.turn.answerOwl([&view](std::function<void()> done) { view.turnAll(std::move(done)); });
    puzzle.hints({
        {scenesBut(16), backHint},
    });
}

constexpr PuzzleForm form{
    .instruction = "Tap two pieces to swap until you get the image correct.",
    .solved = wedgesSolved,
    .step = {3, 16, "solve puzzle"},
    .back = {.to = "3.3-15", .walk = Walk::outdoors, .arrow = BackArrow::sharp, .finger = false},
    .justSolved = wedgesJustSolved,
};

const PuzzleScene scene{"3.3-16", form, build};

}  // namespace
}  // namespace peakhaven
