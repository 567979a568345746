// The trident door, close up: five tridents under five lightning bolts, one trident missing until the player
// brings it. A tap moves a piece and its fixed partner up or down; when every trident touches the bolt above it,
// the door opens.
#include <array>
#include <functional>
#include <string>

#include "chapters/chapter4/keys.h"
#include "chapters/chapter4/trident_door.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm form{
    .instruction = "Get all the tridents and lightning bolts to touch.",
    .solved = tridentDoorSolved,
    .step = {4, 4, "solve puzzle"},
    .back = {.to = "4.4-3", .walk = Walk::outdoors, .arrow = BackArrow::sharp},
};

constexpr Flag tridentPlaced{"4-4_tridentPlaced"};
constexpr std::string_view tridentItem = "trident";
constexpr int missingPiece = 2;
constexpr Area cover{70, 40, 340, 230};

constexpr std::array<double, TridentDoor::columns> columnX{130, 182, 238, 291, 340};
constexpr std::array<std::string_view, TridentDoor::pieces> pictures{
    "images/chapter4/4-4_tridentL", "images/chapter4/4-4_tridentR", "images/chapter4/4-4_tridentL",
    "images/chapter4/4-4_tridentR", "images/chapter4/4-4_tridentL", "images/chapter4/4-4_boltL",
    "images/chapter4/4-4_boltR",    "images/chapter4/4-4_boltL",    "images/chapter4/4-4_boltR",
    "images/chapter4/4-4_boltL",
};
constexpr Size tridentSize{60, 70};
constexpr Size boltSize{50, 70};
// The height of a piece's centre: a trident raised or lowered, a bolt raised or lowered. A column touches with its
// trident up and its bolt down, and that is where its glows lie.
constexpr double tridentUp = 173, tridentDown = 190;
constexpr double boltUp = 110, boltDown = 132;
constexpr Millis slideTime = 500;
constexpr Millis glowTime = 500;

std::size_t index(int piece) { return static_cast<std::size_t>(piece - 1); }

double levelOf(int piece, bool raised) {
    if (TridentDoor::isTrident(piece)) return raised ? tridentUp : tridentDown;
    return raised ? boltUp : boltDown;
}

Point touchingPlace(int piece) {
    const double x = columnX[static_cast<std::size_t>(TridentDoor::columnOf(piece) - 1)];
    return {x, TridentDoor::isTrident(piece) ? tridentUp : boltDown};
}

struct DoorView {
    explicit DoorView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    TridentDoor board = TridentDoor::start();
    std::array<Node, TridentDoor::pieces> pieces, glows;
    Node coverArea;
    bool moving = false;  // a tap's two slides and their glows are one move, and the next tap waits for it

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    Node& piece(int p) { return pieces[index(p)]; }
    Node& glow(int p) { return glows[index(p)]; }
    Point placeOf(int p) const {
        const double x = columnX[static_cast<std::size_t>(TridentDoor::columnOf(p) - 1)];
        return {x, levelOf(p, board.isRaised(p))};
    }
    bool placed() const { return puzzle.is(tridentPlaced); }

    void place() {
        if (puzzle.solved()) board = TridentDoor::solution();
        for (int p = 1; p <= TridentDoor::pieces; ++p) {
            const Size size = TridentDoor::isTrident(p) ? tridentSize : boltSize;
            piece(p) = puzzle.picture(std::string{pictures[index(p)]} + ".png", placeOf(p), size);
            puzzle.onTap(piece(p), [this, p](Point) { tap(p); });
        }
        for (int p = 1; p <= TridentDoor::pieces; ++p) {
            const Size size = TridentDoor::isTrident(p) ? tridentSize : boltSize;
            glow(p) = puzzle.picture(std::string{pictures[index(p)]} + "Glow.png", touchingPlace(p), size);
            glow(p).setHitTestable(false).setVisible(board.touches(TridentDoor::columnOf(p)));
        }
        coverArea = puzzle.area(cover);
        puzzle.onTap(coverArea, [this](Point) { useCover(); });
        piece(missingPiece).setVisible(placed());
        coverArea.setHitTestable(!placed());
        puzzle.setPlayable(placed());
    }

    void useCover() {
        if (puzzle.holding(tridentItem)) {
            coverArea.setHitTestable(false);
            puzzle.take(tridentItem);
            puzzle.set(tridentPlaced, 1);
            puzzle.done({4, 4, "use trident"});
            piece(missingPiece).show();
            puzzle.setPlayable(true);
        } else if (!puzzle.emptyHanded()) {
            puzzle.refuse();
        } else {
            puzzle.say("The puzzle pieces don't move. Looks like it's missing a piece.", Text::green);
        }
    }

    void hideGlows(int column) {
        glow(TridentDoor::tridentOf(column)).hide();
        glow(TridentDoor::boltOf(column)).hide();
    }

    void slide(int p, std::function<void()> then = {}) {
        animator().cancelFor(piece(p));
        animator().animate(piece(p), {.time = slideTime, .y = placeOf(p).y, .onComplete = std::move(then)});
    }

    // Fades in the glows of every column that touches and does not glow yet; `then` runs when they are lit, at
    // once when none was dark.
    void lightGlows(std::function<void()> then) {
        bool fading = false;
        for (int p = 1; p <= TridentDoor::pieces; ++p) {
            if (!board.touches(TridentDoor::columnOf(p)) || glow(p).visible()) continue;
            puzzle.fadeIn(glow(p), glowTime, 0, fading ? std::function<void()>{} : then);
            fading = true;
        }
        if (!fading && then) then();
    }

    // The board changes at the tap, and a winning tap wins there; the pictures follow.
    void tap(int p) {
        if (moving || puzzle.solved() || !placed()) return;
        moving = true;
        const int q = TridentDoor::partnerOf(p);
        if (board.touches(TridentDoor::columnOf(p))) hideGlows(TridentDoor::columnOf(p));
        board.flip(p);
        slide(p);
        if (board.touches(TridentDoor::columnOf(q))) hideGlows(TridentDoor::columnOf(q));
        board.flip(q);
        // A winning tap always brings a column to touch anew, so its glows fade in after the slides.
        if (board.solved()) puzzle.win(slideTime + glowTime);
        slide(q, [this] { lightGlows([this] { moving = false; }); });
    }

    // Every piece to where the board has it, with the glows of the touching columns lit afterwards.
    void moveAll(std::function<void()> done) {
        for (int p = 1; p <= TridentDoor::pieces; ++p) {
            slide(p, p == TridentDoor::pieces ? [this, done] { lightGlows(done); } : std::function<void()>{});
        }
    }

    // Ends a move at once: every piece at its place on the board, each touching column lit.
    void stop() {
        for (int p = 1; p <= TridentDoor::pieces; ++p) {
            animator().cancelFor(piece(p));
            animator().cancelFor(glow(p));
            piece(p).moveTo(placeOf(p));
            const bool lit = board.touches(TridentDoor::columnOf(p));
            glow(p).setAlpha(1.0).setVisible(lit);
        }
        moving = false;
    }

    void openDoor() {
        foregroundarrowpressed(puzzle.world(), ArrowStyle::sharp, ArrowDirection::down);
        puzzle.go("4.4-3", Walk::door);
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({tridentPlaced});
    puzzle.background("images/chapter4/4-4_background.jpg");
    DoorView& view = puzzle.keep<DoorView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.openDoor(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.board = TridentDoor::solution();
        view.moveAll(std::move(done));
    });
    puzzle.onReset([&view](std::function<void()> done) {
        for (int column = 1; column <= TridentDoor::columns; ++column) view.hideGlows(column);
        view.board = TridentDoor::start();
        view.moveAll(std::move(done));
    });
    const Point back{35, 280};
    puzzle.hints({
        {scenesBut(4), back},
        {step(4, "use trident"), Point{180, 180}, withBackpack},
        {step(4, "solve puzzle"), std::nullopt},
    });
}

const PuzzleScene scene{"4.4-4", form, build};

}  // namespace
}  // namespace peakhaven
