// The gear box beside the hall's right door. The tan, purple and yellow gears and the crank handle, each used on the
// box, show as loose pieces to be dragged onto their pegs; a touch on the train turns it as far as it is set. When
// the whole train turns, the box gives way to the picture of the working gears, the door opens, and a touch passes
// through into the study.
#include <algorithm>
#include <array>
#include <optional>

#include "chapters/chapter2/gear_train.h"
#include "chapters/chapter2/keys.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

using Piece = GearTrain::Piece;

constexpr PuzzleForm box{
    .instruction = "Put the gears and the handle in the right places, then turn the crank.",
    .solved = gearsSolved,
    .step = {2, 50, "solve puzzle"},
    .back = {.to = "2.2-47", .arrow = BackArrow::sharp},
};

constexpr Area itemUseArea{80, 0, 320, 320};
constexpr double placedAlpha = 0.8;
constexpr Millis turnTime = 2000;

// Where each piece's picture stands at first: a fixed gear's place, a loose piece's start (the handle's left end).
struct Look {
    std::string_view picture;
    Size size;
    Point start;
};
constexpr std::array<Look, GearTrain::pieces> looks{{
    {"images/chapter2/2-50_crank-gear.png", {74, 20}, {350, 140}},
    {"images/chapter2/2-50_main-gear.png", {112, 112}, {325, 247}},
    {"images/chapter2/2-50_2-gear.png", {114, 114}, {340, 50}},
    {"images/chapter2/2-50_1-gear.png", {66, 66}, {150, 240}},
    {"images/chapter2/2-50_3-gear.png", {76, 76}, {100, 50}},
    {"images/chapter2/2-50_small-gear.png", {66, 66}, {220, 43}},
}};

// The items used on the box, each bringing out its loose piece.
struct Use {
    Piece piece;
    std::string_view item;
    Flag dropped;
    Flag placed;
    Step step;
};
constexpr std::array<Use, 4> uses{{
    {GearTrain::tan, "tan gear", {"2-50_droppedTan"}, tanGearPlaced, {2, 50, "use gear 1"}},
    {GearTrain::purple, "purple gear", {"2-50_droppedPurple"}, purpleGearPlaced, {2, 50, "use gear 2"}},
    {GearTrain::yellow, "yellow gear", {"2-50_droppedYellow"}, yellowGearPlaced, {2, 50, "use gear 3"}},
    {GearTrain::crank, "crank handle", {"2-50_droppedCrank"}, {"2-50_placedCrank"}, {2, 50, "use gear handle"}},
}};

// What shows on a gear's peg while the gear stands there.
struct Shadow {
    Piece piece;
    std::string_view picture;
    Size size;
    Point centre;
};
constexpr std::array<Shadow, 3> shadowLooks{{
    {GearTrain::tan, "images/chapter2/2-50_1-gear-shadow.png", {86, 90}, {158, 155}},
    {GearTrain::purple, "images/chapter2/2-50_2-gear-shadow.png", {110, 140}, {232, 193}},
    {GearTrain::yellow, "images/chapter2/2-50_3-gear-shadow.png", {88, 102}, {195, 120}},
}};

constexpr std::array<Piece, GearTrain::pieces> drawing{GearTrain::main,   GearTrain::tan,   GearTrain::purple,
                                                       GearTrain::yellow, GearTrain::small, GearTrain::crank};

const Use& useOf(Piece piece) { return *std::ranges::find(uses, piece, &Use::piece); }

struct BoxView {
    explicit BoxView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    GearTrain rules;
    std::array<Node, GearTrain::pieces> pieces, shadows;
    std::array<AnimationId, GearTrain::pieces> turning;
    Node working;  // the picture of the working gears, and the open door
    std::optional<Piece> dragging;
    Point dragOffset;
    bool doorOpen = false;

    Animator& animator() { return puzzle.world().shell.engine.animator; }

    void place() {
        for (const Shadow& shadow : shadowLooks) {
            shadows[shadow.piece] = puzzle.picture(shadow.picture, shadow.centre, shadow.size);
            shadows[shadow.piece].setAlpha(0.01);
        }
        working = puzzle.background("images/chapter2/2-50_renders_complete gears.jpg");
        working.setAlpha(0.01);
        working.onTouch([this](Node, const TouchEvent& touch) { return touchDoor(touch); });
        for (const Piece p : drawing) pieces[p] = puzzle.picture(looks[p].picture, looks[p].start, looks[p].size);
        // The handle turns about its left end, which stands on the main gear's axle once it is fixed.
        pieces[GearTrain::crank].setAnchor(0, 0.5).moveTo(looks[GearTrain::crank].start);
        for (const Piece p : drawing) {
            if (p == GearTrain::small) continue;
            pieces[p].onTouch([this, p](Node, const TouchEvent& touch) { return touchPiece(p, touch); });
        }
        Node items = puzzle.area(itemUseArea);
        items.onTouch([this](Node, const TouchEvent& touch) { return touch.phase == Phase::began && useHeldItem(); });

        if (puzzle.solved()) {  // only left during the show, and never entered again: the door stands open
            working.setAlpha(1).toFront();
            doorOpen = true;
            return;
        }
        bool allUsed = true;
        for (const Use& use : uses) {
            pieces[use.piece].setVisible(puzzle.is(use.dropped));
            allUsed = allUsed && puzzle.is(use.dropped);
            if (puzzle.is(use.dropped) && puzzle.is(use.placed)) standOnPeg(use.piece);
        }
        puzzle.setPlayable(allUsed);
    }

    // One of the four items in hand goes onto the box and its piece shows, loose, where it starts.
    bool useHeldItem() {
        for (const Use& use : uses) {
            if (!puzzle.holding(use.item)) continue;
            puzzle.take(use.item);
            puzzle.set(use.dropped, 1);
            puzzle.done(use.step);
            pieces[use.piece].moveTo(looks[use.piece].start).show();
            if (std::ranges::all_of(uses, [this](const Use& u) { return puzzle.is(u.dropped); })) {
                puzzle.setPlayable(true);
            }
            return true;
        }
        return false;
    }

    bool touchPiece(Piece p, const TouchEvent& touch) {
        const Point finger = touch.position;
        if (dragging != p) {
            if (touch.phase != Phase::began) {
                useHeldItem();
            } else if (rules.placed[p]) {
                turnTrain();
            } else if (!dragging) {
                dragging = p;
                puzzle.world().shell.engine.input.setFocus(pieces[p], touch.finger);
                pieces[p].toFront();
                const Point at = pieces[p].position();
                dragOffset = {finger.x - at.x, finger.y - at.y};
            }
            return true;
        }
        if (touch.phase == Phase::moved) {
            pieces[p].moveTo(finger.x - dragOffset.x, finger.y - dragOffset.y);
            return true;
        }
        if (touch.phase == Phase::began) return true;
        dragging.reset();
        puzzle.world().shell.engine.input.releaseFocus(touch.finger);
        if (GearTrain::snaps(p, pieces[p].position())) {
            snapOntoPeg(p);
        } else {
            const Point start = looks[p].start;
            animator().animate(pieces[p], {.time = 400, .x = start.x, .y = start.y});
        }
        useHeldItem();
        return true;
    }

    void markPlaced(Piece p) {
        rules.placed[p] = true;
        if (p == GearTrain::crank) pieces[p].toFront();
    }

    // Set in an earlier visit: on its peg already.
    void standOnPeg(Piece p) {
        markPlaced(p);
        pieces[p].moveTo(GearTrain::pegOf(p)).setAlpha(placedAlpha);
        if (shadows[p]) shadows[p].setAlpha(1);
    }

    void snapOntoPeg(Piece p) {
        const Point peg = GearTrain::pegOf(p);
        animator().animate(pieces[p], {.time = 100, .x = peg.x, .y = peg.y, .alpha = placedAlpha});
        markPlaced(p);
        if (shadows[p]) animator().animate(shadows[p], {.time = 400, .alpha = 1.0});
        puzzle.set(useOf(p).placed, 1);
        puzzle.sound("audio/sounds/dropBooks.wav");
    }

    // Each piece the train reaches turns on from the angle it has reached; the whole train wins.
    void turnTrain() {
        if (!rules.placed[GearTrain::crank]) return;
        turnReached();
        if (rules.complete()) puzzle.win();
    }

    void turnReached() {
        for (std::size_t i = 0; i < GearTrain::pieces; ++i) {
            const auto p = static_cast<Piece>(i);
            if (!rules.turns(p)) continue;
            animator().cancel(turning[p]);
            turning[p] = animator().animate(pieces[p],
                                            {.time = turnTime, .rotation = GearTrain::turned(p, pieces[p].rotation())});
        }
        puzzle.sound("audio/sounds/pianoCrank.wav");
    }

    void letGo() {
        if (!dragging) return;
        dragging.reset();
        puzzle.world().shell.engine.input.releaseFocus(1);
    }

    // The owl sets the gears and then the handle on their pegs, and turns the crank.
    void solveForTheOwl(std::function<void()> done) {
        for (const Use& use : uses) {
            const Piece p = use.piece;
            animator().cancelFor(pieces[p]);
            pieces[p].show();
            const Point peg = GearTrain::pegOf(p);
            markPlaced(p);
            puzzle.set(use.placed, 1);
            if (shadows[p]) animator().animate(shadows[p], {.time = 1000, .alpha = 1.0});
            const bool last = p == GearTrain::crank;
            animator().animate(pieces[p], {.time = 1000,
                                           .x = peg.x,
                                           .y = peg.y,
                                           .alpha = placedAlpha,
                                           .onComplete = last ? std::function<void()>{[this, done] {
                                               turnReached();
                                               done();
                                           }}
                                                              : nullptr});
        }
    }

    // The picture of the working gears comes over the box, and the door opens once it has faded in.
    void open() {
        working.toFront();
        for (std::size_t i = 0; i < GearTrain::pieces; ++i) {
            animator().animate(pieces[i], {.time = 400, .delay = turnTime, .alpha = 0.01});
            if (shadows[i]) animator().animate(shadows[i], {.time = 400, .delay = turnTime, .alpha = 0.01});
        }
        animator().animate(working, {.time = 400, .delay = turnTime, .alpha = 1.0, .onComplete = [this] {
                                         puzzle.sound("audio/sounds/OPENDOOR.WAV");
                                         doorOpen = true;
                                     }});
    }

    // The picture takes every touch but the back arrow's; the open door leads on when the finger is lifted.
    bool touchDoor(const TouchEvent& touch) {
        if (puzzle.backArea().contains(touch.position)) return false;
        if (doorOpen && touch.phase == Phase::ended) puzzle.go("2.2-48", Walk::silent, touch.position);
        return true;
    }
};

void build(Puzzle& puzzle) {
    for (const Use& use : uses) puzzle.owns({use.dropped, use.placed});
    puzzle.background("images/chapter2/2-50_bg.jpg");
    BoxView& view = puzzle.keep<BoxView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.open(); });
    puzzle.onStop([&view] { view.letGo(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.solveForTheOwl(std::move(done)); });
    puzzle.hints({
        {scenesUpTo(47), Point{40, 280}},
        {scenesFrom(51), Point{40, 280}},
        {scenes(48, 49), Point{260, 160}},
        {step(50, "use gear 1"), Point{260, 140}, withBackpack},
        {step(50, "use gear 2"), Point{260, 140}, withBackpack},
        {step(50, "use gear 3"), Point{260, 140}, withBackpack},
        {step(50, "use gear handle"), Point{260, 140}, withBackpack},
    });
}

const PuzzleScene scene{"2.2-50", box, build};

}  // namespace
}  // namespace peakhaven
