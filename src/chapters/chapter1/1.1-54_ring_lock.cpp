// The lock of the chapter's gate: the medallion of Athena goes into its empty centre, four rings appear round it,
// and when every ring has been turned home the lock opens and the gate with it.
#include <array>
#include <optional>

#include "chapters/chapter1/keys.h"
#include "chapters/chapter1/ring_lock.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// Kept apart from the solved flag, so that a lock left with the medallion placed but not yet
// solved comes back with its rings ready to turn.
constexpr Flag medallionInLock{"1-54_medallionInLock"};
constexpr std::string_view medallionItem = "medallion of Athena";
constexpr Point lockCentre{240, 160};
constexpr Point backArrow{45, 270};
// A band down the middle of the screen, over the whole lock.
constexpr Area placingArea{94, 0, 292, 320};

constexpr PuzzleForm ringLock{
    .instruction = "Tap each ring to rotate and set the correct combination.",
    .solved = ringLockSolved,
    .step = {1, 53, "solve puzzle"},
    .back = {.to = "1.1-53", .walk = Walk::outdoors, .arrow = BackArrow::sharpLarge},
    .justSolved = ringLockJustSolved,
    .returnAfter = 1600,
};

// One row for each ring, from the innermost outwards. The touch radius is slightly more than half
// the picture's size: ring 1 is 118 wide, so its edge lies at 59 and its reach is 60.
struct RingLook {
    std::string_view picture;
    double size;
    double reach;     // the touch circle's radius
    Millis fadeFrom;  // after the medallion is placed
    Millis owlTurn;   // the owl's turn home
};
constexpr std::array<RingLook, RingLock::rings> looks{{
    {"images/chapter1/1-54_ring1.png", 118, 60, 800, 1200},
    {"images/chapter1/1-54_ring2.png", 176, 90, 900, 1600},
    {"images/chapter1/1-54_ring3.png", 234, 120, 1000, 2000},
    {"images/chapter1/1-54_ring4.png", 292, 150, 1100, 2200},
}};

struct LockView {
    explicit LockView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    RingLock rules;
    Node lock, medallion, opened, glow, placing;
    std::array<Node, RingLock::rings> rings;
    bool clickable = false;  // one ring turns at a time, and none before the medallion lies in the lock

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    // Rings count from 1 and the arrays from 0.
    static const RingLook& look(int ring) { return looks[static_cast<std::size_t>(ring - 1)]; }
    Node& ringOf(int ring) { return rings[static_cast<std::size_t>(ring - 1)]; }

    void place() {
        lock = puzzle.background("images/chapter1/1-54_noMedallion.jpg");
        medallion = puzzle.picture("images/chapter1/1-54_medallion.png", lockCentre, {62, 62});
        for (int ring = RingLock::rings; ring >= 1; --ring) {
            ringOf(ring) = puzzle.picture(look(ring).picture, lockCentre, {look(ring).size, look(ring).size});
            ringOf(ring).setRotation(rules.angle(ring));
        }
        puzzle.picture("images/chapter1/1-54_glassArrow.png", {398, 160}, {164, 54});
        opened = puzzle.background("images/chapter1/1-54_win.jpg");
        opened.setAlpha(0.01);
        puzzle.background("images/chapter1/1-54_shadow.png").setBlend(Blend::multiply);
        glow = puzzle.background("images/chapter1/1-54_winGlow.png");
        glow.setAlpha(0.01);
        // Outermost lowest, so that the innermost circle under a finger takes it.
        for (int ring = RingLock::rings; ring >= 1; --ring) {
            Node button = puzzle.view().circle(lockCentre, look(ring).reach);
            button.hide().setHitTestable(true);
            button.onTouch([this, ring](Node self, const TouchEvent& touch) {
                if (touch.phase == Phase::began) {
                    puzzle.world().shell.engine.input.setFocus(self, touch.finger);
                    turn(ring);
                }
                return true;
            });
        }
        // Added after the ring circles, this area lies over them and takes the taps until the
        // medallion is in; from then on it must let touches through, or no ring could be turned.
        placing = puzzle.area(placingArea);
        puzzle.onTap(placing, [this](Point) { placeMedallion(); });

        // A solved lock is built straight into its final picture. Returning here leaves clickable
        // false, so the ring circles still take touches but turn nothing.
        if (puzzle.solved()) {
            opened.setAlpha(1);
            placing.setHitTestable(false);
            return;
        }
        const bool placed = puzzle.is(medallionInLock);
        placing.setHitTestable(!placed);
        clickable = placed;
        if (!placed) {
            // Starting from no size lets placeMedallion grow the picture to the 62 by 62 it was
            // created with.
            medallion.resize(0, 0).setAlpha(0.01);
            for (Node ring : rings) ring.setAlpha(0.01);
        }
        puzzle.setPlayable(placed);
    }

    void placeMedallion() {
        if (puzzle.is(medallionInLock)) return;
        if (!puzzle.holding(medallionItem)) {
            if (!puzzle.emptyHanded()) {
                puzzle.refuse();
            } else {
                puzzle.say("There seems to be something missing in the center of these rings.", Text::green);
            }
            return;
        }
        puzzle.take(medallionItem);
        animator().animate(medallion, {.time = 600, .width = 62.0, .height = 62.0, .alpha = 1.0});
        for (int ring = 1; ring <= RingLock::rings; ++ring) {
            // The rings appear one after another from the inside out. The last starts at 1100 and
            // takes 600, so all are in full view at 1700.
            animator().animate(ringOf(ring), {.time = 600, .delay = look(ring).fadeFrom, .alpha = 1.0});
        }
        clickable = true;
        placing.setHitTestable(false);
        puzzle.done({1, 54, "use medallion"});
        puzzle.set(medallionInLock, 1);
        puzzle.setPlayable(true);
        puzzle.sound("audio/sounds/itemPickUp2.wav");
    }

    // The board moves at the tap; the picture follows, and the next tap waits for it.
    void turn(int ring) {
        if (!clickable) return;
        clickable = false;
        puzzle.sound("audio/sounds/stoneOnStoneShort.wav");
        // Taken before the rules turn, since afterwards the angle would already include the step.
        // Aiming at the old angle plus the step also keeps the picture moving in the step's
        // direction, whatever range the rules keep their angles in; the completion then sets the
        // rules' own angle.
        const double to = rules.angle(ring) + RingLock::step(ring);
        rules.turn(ring);
        animator().animate(ringOf(ring), {.time = 200, .rotation = to, .onComplete = [this, ring] {
                                              ringOf(ring).setRotation(rules.angle(ring));
                                              // On a win clickable stays false, so no further tap
                                              // can turn a ring of the open lock.
                                              if (rules.open()) {
                                                  puzzle.win();
                                              } else {
                                                  clickable = true;
                                              }
                                          }});
    }

    // Cancels before setting the angle, so a running animation cannot move the ring again
    // afterwards. The rules already hold the final position, so cutting a turn short loses nothing
    // of the board.
    void stopTurning() {
        for (int ring = 1; ring <= RingLock::rings; ++ring) {
            animator().cancelFor(ringOf(ring));
            ringOf(ring).setRotation(rules.angle(ring));
        }
    }

    // The rules are home at once and the pictures catch up, each in its own time. The call to done
    // waits 2200, the turn of the outermost ring, which must stay the longest in the table or
    // slower rings would be cut off when stopTurning runs.
    void turnHomeForTheOwl(std::function<void()> done) {
        clickable = false;
        rules.turnHome();
        for (int ring = 1; ring <= RingLock::rings; ++ring) {
            animator().animate(ringOf(ring), {.time = look(ring).owlTurn, .rotation = rules.angle(ring)});
        }
        puzzle.after(look(RingLock::rings).owlTurn, [this, done = std::move(done)] {
            stopTurning();
            done();
        });
    }

    void open() {
        clickable = false;
        puzzle.sound("audio/sounds/itemPickUp2.wav");
        animator().animate(opened, {.time = 600, .alpha = 1.0});
        // The opened picture is full after 600, before the glow peaks at 800, so the lock and
        // rings can be hidden beneath it without a visible jump. Rise and fall together take 1600,
        // the same as returnAfter.
        animator().animate(glow, {.time = 800, .alpha = 1.0, .onComplete = [this] {
                                      lock.hide();
                                      for (Node ring : rings) ring.hide();
                                      animator().animate(glow, {.time = 800, .alpha = 0.01});
                                  }});
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({medallionInLock});
    LockView& view = puzzle.keep<LockView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.open(); });
    puzzle.onStop([&view] { view.stopTurning(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.turnHomeForTheOwl(std::move(done)); });
    // The puzzle's step is filed under scene 53 although it is played here, so 53 stands for
    // solving the lock and 54 only for placing the medallion.
    puzzle.hints({
        {scene(53), std::nullopt},
        {scenesBut(54), backArrow},
        {step(54, "use medallion"), lockCentre, withBackpack},
    });
}

const PuzzleScene scene{"1.1-54", ringLock, build};

}  // namespace
}  // namespace peakhaven
