// The lock of the chapter's gate: a round impression for the medallion of Ares, and in front of it five wooden pegs
// behind a metal bar. The medallion frees the pegs; set to the combination, they open the gate.
#include <array>
#include <functional>

#include "chapters/chapter2/keys.h"
#include "chapters/chapter2/peg_lock.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// The lock does not open the gate itself: it tells the gate, which opens as the player comes back to it.
constexpr PuzzleForm pegLock{
    .instruction = "Set the wooden pegs to the proper combination.",
    .solved = gateJustSolved,
    .step = {2, 68, "solve puzzle"},
    .back = {.to = "2.2-67", .arrow = BackArrow::sharp},
};

constexpr std::string_view medallionItem = "medallion of Ares";
constexpr Area impression{187, 160, 100, 100};
constexpr Point impressionHint{235, 210};
constexpr Point backHint{35, 280};

struct PegLook {
    Flag stored;
    std::string_view picture;
    double x;
};
constexpr std::array<PegLook, PegLock::pegs> looks{{
    {{"2-68_wood1", PegLock::start[0]}, "images/chapter2/2-68_wood1.png", 140},
    {{"2-68_wood2", PegLock::start[1]}, "images/chapter2/2-68_wood2.png", 188},
    {{"2-68_wood3", PegLock::start[2]}, "images/chapter2/2-68_wood3.png", 236},
    {{"2-68_wood4", PegLock::start[3]}, "images/chapter2/2-68_wood4.png", 284},
    {{"2-68_wood5", PegLock::start[4]}, "images/chapter2/2-68_wood5.png", 333},
}};
// A peg is taller than the screen, so it answers taps anywhere in its column; the next peg lies over its edge.
constexpr Size pegSize{74, 528};

constexpr Millis slideTime = 100;
constexpr Millis owlSlideTime = 600;

struct PegView {
    explicit PegView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    PegLock board;
    std::array<Node, PegLock::pegs> pegs;
    std::array<bool, PegLock::pegs> movable{};
    Node medallion, placing;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    bool placed() const { return puzzle.is(gateLockMedallion); }

    void place() {
        puzzle.background("images/chapter2/2-68_bg.jpg");
        medallion = puzzle.picture("images/chapter2/2-68_medallion.png", {236, 211}, {72, 72});
        medallion.setVisible(placed());
        for (std::size_t i = 0; i < PegLock::pegs; ++i) {
            board.position[i] = std::clamp(puzzle.value(looks[i].stored), PegLock::highest, PegLock::lowest);
            pegs[i] = puzzle.picture(looks[i].picture, {looks[i].x, PegLock::height(board.position[i])}, pegSize);
            movable[i] = true;
            puzzle.onTap(pegs[i], [this, i](Point at) { tap(i, at); });
        }
        puzzle.picture("images/chapter2/2-68_metalBar.png", {240, 161}, {280, 40});
        // Once the medallion lies in it, the impression lets taps through to the pegs.
        placing = puzzle.area(impression);
        placing.setHitTestable(!placed());
        puzzle.onTap(placing, [this](Point) { placeMedallion(); });
        puzzle.setPlayable(placed());
    }

    void placeMedallion() {
        if (!puzzle.holding(medallionItem)) {
            if (!puzzle.emptyHanded()) {
                puzzle.refuse();
            } else {
                puzzle.say("There's a round impression here.", Text::green);
            }
            return;
        }
        puzzle.take(medallionItem);
        puzzle.set(gateLockMedallion, 1);
        puzzle.done({2, 68, "use medallion"});
        puzzle.setPlayable(true);
        placing.setHitTestable(false);
        puzzle.fadeIn(medallion, 600);
    }

    // The board moves and is stored at the tap; the peg slides after it, and only that peg waits for its slide.
    void tap(std::size_t peg, Point at) {
        if (!movable[peg] || !placed() || puzzle.solved()) return;
        movable[peg] = false;
        board.tap(peg, at.y);
        for (std::size_t i = 0; i < PegLock::pegs; ++i) puzzle.set(looks[i].stored, board.position[i]);
        slide(peg, slideTime, [this, peg] { movable[peg] = true; });
        if (board.open()) puzzle.win();
    }

    void slide(std::size_t peg, Millis time, std::function<void()> then) {
        animator().animate(pegs[peg],
                           {.time = time, .y = PegLock::height(board.position[peg]), .onComplete = std::move(then)});
    }

    void stop() {
        for (std::size_t i = 0; i < PegLock::pegs; ++i) {
            animator().cancelFor(pegs[i]);
            pegs[i].moveTo(looks[i].x, PegLock::height(board.position[i]));
        }
    }

    // The owl's moves slide every peg at once and are not stored: a solve wins, and a reset is stored by the next
    // tap. After a reset each peg takes taps again once it has come to rest; the last peg's slide ends the move.
    void slideAll(bool freed, std::function<void()> then) {
        movable.fill(false);
        for (std::size_t i = 0; i < PegLock::pegs; ++i) {
            const bool last = i + 1 == PegLock::pegs;
            slide(i, owlSlideTime, [this, i, freed, last, then] {
                movable[i] = freed;
                if (last) then();
            });
        }
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({gateLockMedallion});
    for (const PegLook& look : looks) puzzle.owns({look.stored});
    PegView& view = puzzle.keep<PegView>(puzzle);
    view.place();
    puzzle.shows([&puzzle] { puzzle.go("2.2-67"); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.board.position = PegLock::combination;
        view.slideAll(false, std::move(done));
    });
    puzzle.onReset([&view](std::function<void()> done) {
        view.board.position = PegLock::start;
        view.slideAll(true, std::move(done));
    });
    puzzle.hints({
        {scenesBut(68), backHint},
        {step(68, "use medallion"), impressionHint, withBackpack},
        {step(68, "solve puzzle"), std::nullopt},
    });
}

const PuzzleScene scene{"2.2-68", pegLock, build};

}  // namespace
}  // namespace peakhaven
