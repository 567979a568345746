// The small panel beside the portrait of Ares: a round picture cut into a centre disc and three rings. Turned
// and swapped whole, it opens the passage behind the portrait.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chapters/chapter2/keys.h"
#include "chapters/chapter2/ring_picture.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

using Pick = RingPicture::Pick;
using Move = RingPicture::Move;

constexpr PuzzleForm ringPuzzle{
    .instruction = "Tap two pieces in the same ring layer to swap the pieces and put the image right.",
    .solved = ringsSolved,
    .step = {2, 7, "solve puzzle"},
    // Back to the west hall, not to the portrait wall it came from.
    .back = {.to = "2.2-3", .arrow = BackArrow::sharp},
};

constexpr Point centre{240, 160};
constexpr Color homeTint{200, 150, 100};
constexpr Color resetTint{250, 255, 255};

// A slot's glow and its touch area. Both belong to the slot and stay there while the pieces pass.
struct SlotLook {
    std::string_view glow;
    Point glowCentre;
    double glowRotation;
    Area area;  // before its turn about its own centre
    double areaRotation;
};

// One row of data a ring: its pieces, its slots, and the timeline of a swap from the second pick.
struct RingLook {
    std::string_view pieces;  // followed by the piece's number and ".png"
    Size pieceSize;
    double anchorX, anchorY;  // the point of the piece that stands on the centre, about which it turns
    Size glowSize;
    Millis moveAt, moveTime, endAt;
    std::array<SlotLook, RingPicture::mostSlots> slots;
};

constexpr std::string_view midGlow = "images/chapter2/2-7_mid-1-glow.png";
constexpr std::string_view outGlow = "images/chapter2/2-7_outer-1-glow.png";

constexpr std::array<RingLook, RingPicture::rings> looks{{
    {"images/chapter2/2-7_inner-",
     {76, 76},
     0,
     1,
     {76, 76},
     600,
     300,
     1200,
     {{
         {"images/chapter2/2-7_inner-2-glow.png", {278, 122}, 0, {241, 110, 75, 30}, 45},
         {"images/chapter2/2-7_inner-4-glow.png", {278, 198}, 0, {241, 180, 75, 30}, 135},
         {"images/chapter2/2-7_inner-1-glow.png", {202, 198}, 0, {165, 180, 75, 30}, 45},
         {"images/chapter2/2-7_inner-3-glow.png", {202, 122}, 0, {165, 110, 75, 30}, 135},
     }}},
    {"images/chapter2/2-7_mid-new-",
     {88, 118},
     0.5,
     1,
     {86, 66},
     600,
     500,
     900,
     {{
         {midGlow, {281, 77}, 0, {245, 57, 65, 35}, 25},
         {midGlow, {327, 128}, 45, {295, 110, 65, 35}, 75},
         {midGlow, {324, 201}, 90, {295, 180, 65, 35}, 110},
         {midGlow, {271, 248}, 135, {245, 225, 65, 35}, 160},
         {midGlow, {200, 244}, 180, {172, 225, 65, 35}, 200},
         {midGlow, {153, 192}, 225, {120, 180, 65, 35}, 250},
         {midGlow, {157, 119}, 270, {120, 110, 65, 35}, 290},
         {midGlow, {208, 73}, 315, {170, 55, 65, 35}, 340},
     }}},
    {"images/chapter2/2-7_outer-new-",
     {76, 152},
     0.5,
     1,
     {76, 52},
     300,
     500,
     600,
     {{
         {outGlow, {277, 35}, 0, {241, 18, 65, 30}, 15},
         {outGlow, {334, 70}, 30, {300, 50, 65, 30}, 45},
         {outGlow, {365, 129}, 60, {335, 110, 65, 30}, 75},
         {outGlow, {364, 197}, 90, {335, 180, 65, 30}, 100},
         {outGlow, {328, 255}, 120, {300, 240, 65, 30}, 140},
         {outGlow, {269, 287}, 150, {240, 270, 65, 30}, 170},
         {outGlow, {200, 285}, 180, {170, 268, 65, 30}, 190},
         {outGlow, {144, 250}, 210, {115, 240, 65, 30}, 220},
         {outGlow, {110, 190}, 240, {80, 180, 65, 30}, 260},
         {outGlow, {113, 123}, 270, {80, 110, 65, 30}, 280},
         {outGlow, {149, 65}, 300, {113, 50, 65, 30}, 315},
         {outGlow, {208, 33}, 330, {175, 15, 65, 30}, 350},
     }}},
}};

// Drawn bottom to top in this order: where two touch areas overlap, the later takes the touch.
constexpr std::array<int, 4> innerPiecesDrawn{4, 3, 2, 1};
constexpr std::array<int, 4> innerGlowsDrawn{2, 4, 1, 3};
constexpr std::array<int, 8> middleGlowsDrawn{2, 1, 4, 3, 8, 7, 6, 5};
constexpr std::array<int, 4> innerAreasDrawn{4, 3, 2, 1};

constexpr Millis glowIn = 300, glowOut = 400, dropTime = 300;
constexpr Millis discTurnAt = 400, discTurnTime = 300;
constexpr Millis owlMoveTime = 400, owlSolveWait = 800;

struct WinFade {
    Millis delay;
    Millis time;
};
constexpr WinFade backingFade{0, 400}, finishedFade{500, 1000};
constexpr std::array<WinFade, RingPicture::rings> ringFades{{{100, 400}, {200, 400}, {300, 400}}};

const RingLook& look(Ring ring) { return looks[RingPicture::index(ring)]; }
int slotsOf(Ring ring) { return RingPicture::slots[RingPicture::index(ring)]; }
constexpr std::array<Ring, 3> allRings{Ring::inner, Ring::middle, Ring::outer};

struct RingView {
    explicit RingView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    RingPicture board = RingPicture::start();
    Node backing, finished, disc, discGlow;
    std::array<std::array<Node, RingPicture::mostSlots>, RingPicture::rings> pieces;  // by piece number
    std::array<std::array<Node, RingPicture::mostSlots>, RingPicture::rings> glows;   // by slot
    bool busy = false;       // a turn or a swap runs, and the board takes no touch until its end
    bool owlSolved = false;  // the owl's solve goes straight back, without the picture's fade
    std::vector<TimerId> timeline;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    Node& piece(Ring ring, int number) { return pieces[RingPicture::index(ring)][RingPicture::index(number)]; }
    Node& glow(Ring ring, int slot) { return glows[RingPicture::index(ring)][RingPicture::index(slot)]; }
    Node& glow(Pick pick) { return glow(pick.ring, pick.slot); }

    // ---- The view

    void placePiece(Ring ring, int number) {
        const RingLook& l = look(ring);
        piece(ring, number) =
            puzzle.picture(std::string{l.pieces} + std::to_string(number) + ".png", centre, l.pieceSize);
        piece(ring, number).setAnchor(l.anchorX, l.anchorY).moveTo(centre);
        piece(ring, number).setRotation(RingPicture::angle(ring, board.slotOf(ring, number)));
    }

    void placeGlow(Ring ring, int slot) {
        const SlotLook& s = look(ring).slots[RingPicture::index(slot)];
        glow(ring, slot) = puzzle.picture(s.glow, s.glowCentre, look(ring).glowSize);
        glow(ring, slot).setRotation(s.glowRotation).setAlpha(0.01);
    }

    void placeArea(Ring ring, int slot) {
        const SlotLook& s = look(ring).slots[RingPicture::index(slot)];
        Node area = puzzle.area(s.area);
        area.setRotation(s.areaRotation);
        puzzle.onTouch(area, [this, ring, slot](Phase phase, Point) {
            if (phase == Phase::began) touchSlot(ring, slot);
        });
    }

    void place() {
        puzzle.background("images/chapter2/2-7_background.jpg");
        backing = puzzle.picture("images/chapter2/2-7_whole1.png", centre, {280, 280});
        backing.setTint(homeTint);
        finished = puzzle.picture("images/chapter2/2-7_whole.png", centre, {300, 300});
        finished.setAlpha(0.01);
        for (const int n : innerPiecesDrawn) placePiece(Ring::inner, n);
        for (const int slot : innerGlowsDrawn) placeGlow(Ring::inner, slot);
        for (int n = 1; n <= slotsOf(Ring::middle); ++n) placePiece(Ring::middle, n);
        disc = puzzle.picture("images/chapter2/2-7_center.png", centre, {80, 80});
        disc.setRotation(board.discAngle());
        Node discArea = puzzle.view().circle(centre, 40);
        discArea.hide().setHitTestable(true);
        puzzle.onTouch(discArea, [this](Phase phase, Point) {
            if (phase == Phase::began) touchDisc();
        });
        for (int n = slotsOf(Ring::outer); n >= 1; --n) placePiece(Ring::outer, n);
        for (int slot = 1; slot <= slotsOf(Ring::outer); ++slot) placeGlow(Ring::outer, slot);
        for (const int slot : middleGlowsDrawn) placeGlow(Ring::middle, slot);
        for (const int slot : innerAreasDrawn) placeArea(Ring::inner, slot);
        for (int slot = 1; slot <= slotsOf(Ring::outer); ++slot) placeArea(Ring::outer, slot);
        for (int slot = 1; slot <= slotsOf(Ring::middle); ++slot) placeArea(Ring::middle, slot);
        discGlow = puzzle.picture("images/chapter2/2-7_center-glow.png", centre, {80, 80});
        discGlow.setAlpha(0.01);
    }

    void fade(Node node, double alpha, Millis time) {
        animator().cancelFor(node);
        animator().animate(node, {.time = time, .alpha = alpha});
    }
    void lightUp(Pick pick) {
        glow(pick).toFront();
        fade(glow(pick), 1, glowIn);
    }
    void dropped(const std::optional<Pick>& pick) {
        if (pick) fade(glow(*pick), 0.01, dropTime);
    }

    // ---- Touches

    void touchDisc() {
        if (busy || puzzle.solved()) return;
        const Move move = board.touchDisc();
        if (move.kind == Move::none) return;
        dropped(move.dropped);
        busy = true;
        fade(discGlow, 1, glowIn);
        // From 270 the disc turns on to 360, and stands at 0 once the turn has ended.
        const double to = board.discHome() ? 360 : board.discAngle();
        animator().animate(
            disc, {.time = discTurnTime, .delay = discTurnAt, .rotation = to, .onComplete = [this] { endOfAction(); }});
    }

    void touchSlot(Ring ring, int slot) {
        if (busy || puzzle.solved()) return;
        const Move move = board.touchSlot(ring, slot);
        dropped(move.dropped);
        switch (move.kind) {
            case Move::none:
            case Move::turn:
                return;
            case Move::firstPick:
                lightUp(move.first);
                return;
            case Move::takeBack:
                for (int s = 1; s <= slotsOf(ring); ++s) fade(glow(ring, s), 0.01, glowOut);
                return;
            case Move::swap:
                busy = true;
                lightUp(move.second);
                swap(ring, move.first.slot, move.second.slot);
                return;
        }
    }

    // The same timeline in every ring, with its own times: the two pieces turn into each other's slots, the one
    // that left the second slot drawn on top, and the swap ends.
    void swap(Ring ring, int first, int second) {
        const RingLook& l = look(ring);
        timeline.push_back(puzzle.after(l.moveAt, [this, ring, first, second, &l] {
            for (const int to : {second, first}) {
                Node& moving = piece(ring, board.pieceIn(ring, to));
                moving.toFront();
                animator().animate(moving, {.time = l.moveTime, .rotation = RingPicture::angle(ring, to)});
            }
        }));
        timeline.push_back(puzzle.after(l.endAt, [this] { endOfAction(); }));
    }

    // Every turn and swap ends here: the glows go out, the board takes touches again, and it is judged.
    void endOfAction() {
        timeline.clear();
        busy = false;
        fade(discGlow, 0.01, glowOut);
        for (const Ring ring : allRings) {
            for (int slot = 1; slot <= slotsOf(ring); ++slot) fade(glow(ring, slot), 0.01, glowOut);
        }
        disc.setRotation(board.discAngle());
        if (board.solved()) puzzle.win();
        tintHome();
    }

    // A piece in its own slot, and the disc once upright, take the picture's colour; their slots are locked.
    void tintHome() {
        if (board.discHome()) disc.setTint(homeTint);
        for (const Ring ring : allRings) {
            for (int slot = 1; slot <= slotsOf(ring); ++slot) {
                if (board.home(ring, slot)) piece(ring, slot).setTint(homeTint);
            }
        }
    }

    // ---- The owl

    // Before the owl moves the board: a turn or swap under way ends where the board stands, and a pick still
    // waiting keeps its glow.
    void stop() {
        for (const TimerId timer : timeline) puzzle.cancel(timer);
        timeline.clear();
        busy = false;
        animator().cancelFor(disc);
        disc.setRotation(board.discAngle());
        animator().cancelFor(discGlow);
        discGlow.setAlpha(0.01);
        for (const Ring ring : allRings) {
            for (int slot = 1; slot <= slotsOf(ring); ++slot) {
                Node& moving = piece(ring, board.pieceIn(ring, slot));
                animator().cancelFor(moving);
                moving.setRotation(RingPicture::angle(ring, slot));
                animator().cancelFor(glow(ring, slot));
                glow(ring, slot).setAlpha(board.pending() == Pick{ring, slot} ? 1 : 0.01);
            }
        }
    }

    // Every piece and the disc turn to where the board has them, each the plain way round.
    void turnAll(std::function<void()> done) {
        for (const Ring ring : allRings) {
            for (int slot = 1; slot <= slotsOf(ring); ++slot) {
                animator().animate(piece(ring, board.pieceIn(ring, slot)),
                                   {.time = owlMoveTime, .rotation = RingPicture::angle(ring, slot)});
            }
        }
        animator().animate(
            disc,
            {.time = owlMoveTime, .rotation = static_cast<double>(board.discAngle()), .onComplete = std::move(done)});
    }

    void owlSolve(std::function<void()> done) {
        owlSolved = true;
        board.solve();
        turnAll({});
        puzzle.after(owlSolveWait, std::move(done));
    }

    void owlReset(std::function<void()> done) {
        board.reset();
        disc.setTint(resetTint);
        for (const Ring ring : allRings) {
            for (Node node : pieces[RingPicture::index(ring)]) node.setTint(resetTint);
        }
        turnAll(std::move(done));
    }

    // ---- The win

    void show() {
        if (owlSolved) {
            puzzle.go("2.2-6");
            return;
        }
        for (Node node : {backing, disc}) {
            animator().animate(node, {.time = backingFade.time, .delay = backingFade.delay, .alpha = 0.01});
        }
        for (const Ring ring : allRings) {
            const WinFade f = ringFades[RingPicture::index(ring)];
            for (Node node : pieces[RingPicture::index(ring)]) {
                animator().animate(node, {.time = f.time, .delay = f.delay, .alpha = 0.01});
            }
        }
        animator().animate(finished,
                           {.time = finishedFade.time, .delay = finishedFade.delay, .alpha = 1.0, .onComplete = [this] {
                                puzzle.go("2.2-6");
                            }});
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({ringsJustSolved});
    RingView& view = puzzle.keep<RingView>(puzzle);
    view.place();
    // The portrait wall opens the passage once it is next entered.
    puzzle.rewards([&puzzle] { puzzle.set(ringsJustSolved, 1); });
    puzzle.shows([&view] { view.show(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.owlSolve(std::move(done)); });
    puzzle.onReset([&view](std::function<void()> done) { view.owlReset(std::move(done)); });
    puzzle.hints({
        {scenesBut(7), Point{35, 285}},
    });
}

const PuzzleScene scene{"2.2-7", ringPuzzle, build};

}  // namespace
}  // namespace peakhaven
