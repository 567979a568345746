// The chamber behind the throne room's door: a ring of eight slots for the medallions of eight gods. The bag of
// medallions is emptied onto the floor first; then each medallion is dragged into a slot, where the right one locks.
// With all eight locked the game reports its whole play time and the temple begins to shake. Nothing of the puzzle
// is kept: every visit starts with the medallions on the floor (once the bag is emptied) and the slots empty.
#include <fmt/format.h>

#include <array>
#include <vector>

#include "chapters/chapter5/keys.h"
#include "chapters/chapter5/medallion_ring.h"
#include "chapters/common/drag.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm slotsForm{
    .instruction = "Put the medallions in the correct places.",
    .back = {.to = "5.5-8", .walk = Walk::indoors, .arrow = BackArrow::sharp, .finger = false},
};

constexpr std::string_view bagItem = "bag of medallions";
constexpr Area useArea{60, 0, 360, 320};
constexpr Point bagHint{250, 160};

constexpr std::array<std::string_view, MedallionRing::count> stems{"zues",   "poseidon",   "hera", "ares",
                                                                   "athena", "hephaestus", "gaea", "hades"};
// Centres of the open slots as drawn. Medallions stand at MedallionRing::snaps instead, a few
// units off: slot 2 is drawn at (315, 84), its medallion stands at (312, 88).
constexpr std::array<Point, MedallionRing::count> slotPictureAt{
    {{241, 63}, {315, 84}, {336, 159}, {314, 234}, {241, 257}, {168, 234}, {145, 159}, {168, 85}}};
constexpr std::array<Point, MedallionRing::count> lockPictureAt{
    {{240, 61}, {312, 89}, {341, 161}, {313, 231}, {241, 263}, {168, 231}, {139, 161}, {169, 90}}};
constexpr Size looseSize{54, 40};
constexpr Size placedSize{46, 46};

constexpr std::string_view emptySound = "audio/sounds/clayTiles.wav";
constexpr std::string_view slotSound = "audio/sounds/diceclick.wav";
constexpr std::string_view lockSound = "audio/sounds/movePainting.wav";

constexpr double unseen = 0.01;
constexpr Millis spreadTime = 500;  // the medallions appearing on the floor
constexpr Millis quick = 100;       // every move and fade of a medallion by hand
// Counted from the lock check, which itself runs 200 ms after a drop, so a winning drop is
// answered after about 700 ms.
constexpr Millis winTestAfter = 500;
constexpr Millis owlMove = 200;
// Counted from the start of the owl's solution. The moves and fades take 200 + 100 ms, so they are
// over before the locks come at 500 and the end at 1000.
constexpr Millis owlLockAt = 500;
constexpr Millis owlWinAt = 1000;

struct SlotsView {
    explicit SlotsView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    MedallionRing ring;
    Node use;
    // All indexed by number - 1. A medallion has two pictures, loose for the floor and the finger
    // and placed for the slot; they trade places by fading. A slot likewise has an open picture
    // and a locked one.
    std::array<Node, MedallionRing::count> loose, placed, slots, locks;
    // Empty when nothing is dragged. It also keeps a second finger from lifting another medallion
    // meanwhile.
    std::optional<int> held;  // the medallion a finger is dragging
    Point offset;             // from the held medallion's centre to the finger
    // Lock check and owl timers, kept so that stop() can cancel them.
    std::vector<TimerId> pending;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    Input& input() { return puzzle.world().shell.engine.input; }
    static std::size_t at(int n) { return static_cast<std::size_t>(n - 1); }
    // Read from the save flag, not from a member, so a return visit finds the bag already emptied.
    bool spread() const { return puzzle.is(medalsOnGround); }

    void place() {
        puzzle.background("images/chapter5/5-9_background.jpg");
        use = puzzle.area(useArea);
        puzzle.onTap(use, [this](Point at) { useBag(at); });
        // The order of these loops is the stacking order: placed medallions lie under the loose
        // ones, and both under the slot and lock pictures, until toFront() lifts one.
        for (int n = 1; n <= MedallionRing::count; ++n) {
            const Point home = MedallionRing::homes[at(n)];
            placed[at(n)] = puzzle.picture(fmt::format("images/chapter5/5-9_{}-2.png", stems[at(n)]), home, placedSize);
            placed[at(n)].hide();
            placed[at(n)].onTouch([this, n](Node, const TouchEvent& touch) { return touchPlaced(n, touch); });
        }
        for (int n = 1; n <= MedallionRing::count; ++n) {
            const Point home = MedallionRing::homes[at(n)];
            loose[at(n)] = puzzle.picture(fmt::format("images/chapter5/5-9_{}-1.png", stems[at(n)]), home, looseSize);
            loose[at(n)].hide();
            loose[at(n)].onTouch([this, n](Node, const TouchEvent& touch) { return touchLoose(n, touch); });
        }
        for (int n = 1; n <= MedallionRing::count; ++n) {
            slots[at(n)] =
                puzzle.picture(fmt::format("images/chapter5/5-9_unlock-{}.png", n), slotPictureAt[at(n)], {68, 68});
        }
        for (int n = 1; n <= MedallionRing::count; ++n) {
            locks[at(n)] =
                puzzle.picture(fmt::format("images/chapter5/5-9_lock-{}.png", n), lockPictureAt[at(n)], {58, 58});
            locks[at(n)].hide();
        }
        puzzle.setPlayable(spread());
        // On a return visit the medallions come in at once, without the bag being used again.
        if (spread()) spreadOut();
    }

    void spreadOut() {
        // The bag's area covers most of the chamber and has no more work once the medallions are
        // out.
        use.setHitTestable(false);
        for (Node medallion : loose) puzzle.fadeIn(medallion, spreadTime);
    }

    // Empties the bag if it is in hand, refuses any other item, and gives a clue to an empty hand.
    // Taps in the back arrow's corner are left to the arrow.
    void useBag(Point at) {
        if (spread() || puzzle.backArea().contains(at)) return;
        if (puzzle.holding(bagItem)) {
            puzzle.take(bagItem);
            // The flag has to be set for playable() to let the medallions be lifted.
            puzzle.set(medalsOnGround, 1);
            puzzle.done({5, 9, "use medallions"});
            puzzle.setPlayable(true);
            puzzle.sound(emptySound);
            spreadOut();
        } else if (!puzzle.emptyHanded()) {
            puzzle.refuse();
        } else {
            puzzle.say("It looks like the medallions fit in these slots.", Text::green);
        }
    }

    bool playable() const { return spread() && !puzzle.solved(); }

    // The back arrow's corner lies over the lowest medallion on the left: a touch that begins there is the arrow's.
    bool touchLoose(int n, const TouchEvent& touch) {
        Node medallion = loose[at(n)];
        switch (touch.phase) {
            case Phase::began: {
                // A medallion in a slot still has its loose picture, only faded, so inSlot() must
                // rule it out here. Returning false leaves the touch unclaimed, so it can count
                // for what lies below.
                if (!playable() || held || ring.inSlot(n) || puzzle.backArea().contains(touch.position)) return false;
                held = n;
                input().setFocus(medallion, touch.finger);
                // The medallion may still be flying home or fading in. That animation would pull
                // it away from the finger, and the alpha is made full in case a fade was cut
                // short.
                animator().cancelFor(medallion);
                medallion.setAlpha(1).toFront();
                // Medallion 1 lying at (430, 60), grabbed at (440, 65), jumps to (383, 65), which
                // makes the offset (57, 0). With the finger at (300, 70) it then stands at (243,
                // 70), within reach of slot 1 at (241, 59).
                const Point grabbed = MedallionRing::grabbed(medallion.position(), touch.position);
                medallion.moveTo(grabbed);
                offset = {touch.position.x - grabbed.x, touch.position.y - grabbed.y};
                return true;
            }
            case Phase::moved:
                // An empty held equals no number, so events left over after stop() are ignored
                // too.
                if (held != n) return false;
                medallion.moveTo(Drag::bounded({touch.position.x - offset.x, touch.position.y - offset.y}));
                return true;
            case Phase::ended:
            // A cancelled touch counts as letting go, so a medallion is not left hanging between
            // floor and slot.
            case Phase::cancelled:
                if (held != n) return false;
                held.reset();
                input().releaseFocus(touch.finger);
                letGo(n);
                return true;
        }
        return false;
    }

    // Asks the ring what the drop means, then shows it: the loose picture gives way to the placed
    // one, or flies home after a miss or on an occupied slot.
    void letGo(int n) {
        Node medallion = loose[at(n)];
        std::optional<int> slot;
        const MedallionRing::Drop drop = ring.drop(n, medallion.position(), &slot);
        // The ring names the slot in reach even when it is occupied, so the sound is heard there
        // as well, before the medallion flies home.
        if (slot) puzzle.sound(slotSound);
        if (drop != MedallionRing::Drop::placed) {
            flyHome(n);
            return;
        }
        animator().animate(medallion, {.time = quick, .alpha = unseen});
        Node inSlot = placed[at(n)];
        const Point snap = MedallionRing::snaps[at(*slot)];
        // The placed picture may still be at its home or at an earlier slot. It travels to the new
        // slot unseen for 100 ms and only then fades in, so no jump shows.
        inSlot.setAlpha(unseen).show().toFront();
        animator().animate(inSlot, {.time = quick, .x = snap.x, .y = snap.y});
        animator().animate(inSlot,
                           {.time = quick, .delay = quick, .alpha = 1.0, .onComplete = [this] { lockCheck(); }});
    }

    void flyHome(int n) {
        const Point home = MedallionRing::homes[at(n)];
        animator().animate(loose[at(n)], {.time = quick, .x = home.x, .y = home.y});
    }

    // A touch is enough to send a medallion back; there is no dragging out of a slot. takeBack()
    // changes the ring, so it must stay last in the condition, after the tests that may still
    // refuse the touch.
    bool touchPlaced(int n, const TouchEvent& touch) {
        if (touch.phase != Phase::began || !playable() || !ring.takeBack(n)) return false;
        Node inSlot = placed[at(n)];
        animator().cancelFor(inSlot);
        animator().animate(inSlot, {.time = quick, .alpha = unseen});
        Node medallion = loose[at(n)];
        // The loose picture may still be fading out from the drop. It flies home unseen and
        // appears there after 100 ms, as the placed one has gone.
        animator().cancelFor(medallion);
        flyHome(n);
        animator().animate(medallion, {.time = quick, .delay = quick, .alpha = 1.0});
        return true;
    }

    void lockRightOnes() {
        // The ring returns only the medallions that lock now, so those locked earlier make no
        // second sound.
        for (const int n : ring.lockCheck()) {
            puzzle.sound(lockSound);
            locks[at(n)].show().toFront();
            slots[at(n)].hide();
        }
    }

    void lockCheck() {
        lockRightOnes();
        // The delay lets the last lock be seen before the win. The ring is asked when the timer
        // fires, so a medallion taken back meanwhile counts.
        pending.push_back(puzzle.after(winTestAfter, [this] {
            if (ring.solved()) puzzle.win();
        }));
    }

    // What a finger or a pending check is doing ends where it stands.
    void stop() {
        // With nothing held, later moves of the same finger no longer reach the medallion.
        held.reset();
        for (const TimerId timer : pending) puzzle.cancel(timer);
        pending.clear();
        for (const auto& group : {loose, placed}) {
            for (Node medallion : group) animator().cancelFor(medallion);
        }
    }

    // The owl sets every medallion into its own slot; the placed ones come in under the slot pictures, which the
    // lock check then takes away.
    void solveForTheOwl(std::function<void()> done) {
        // The ring is solved before anything moves, so the lock check at 500 ms finds every
        // medallion in its own slot and locks those not locked yet.
        ring.solve();
        for (int n = 1; n <= MedallionRing::count; ++n) {
            const Point snap = MedallionRing::snaps[at(n)];
            Node medallion = loose[at(n)];
            Node inSlot = placed[at(n)];
            // A placed picture never used so far is still hidden and starts unseen from its home.
            // One already shown, in a wrong slot perhaps, glides over from there.
            if (!inSlot.visible()) inSlot.setAlpha(unseen).show();
            // Both pictures of a medallion travel together for 200 ms, so the exchange that
            // follows happens on one spot, wherever each began.
            for (Node both : {medallion, inSlot}) animator().animate(both, {.time = owlMove, .x = snap.x, .y = snap.y});
            animator().animate(medallion, {.time = quick, .delay = owlMove, .alpha = unseen});
            animator().animate(inSlot, {.time = quick, .delay = owlMove, .alpha = 1.0});
        }
        pending.push_back(puzzle.after(owlLockAt, [this] { lockRightOnes(); }));
        // The puzzle's own callback runs last, once the locks have been on show for half a second.
        pending.push_back(puzzle.after(owlWinAt, std::move(done)));
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({medalsOnGround});
    // The handlers below and the touch handlers hold references to this view, so it lives with the
    // puzzle and not on the stack of build().
    SlotsView& view = puzzle.keep<SlotsView>(puzzle);
    view.place();
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.solveForTheOwl(std::move(done)); });
    puzzle.rewards([&puzzle] {
        Shell& shell = puzzle.world().shell;
        SendNotificationHome(shell, 100);
        unlockAchievement(shell, "peakhaven_chapter5");
    });
    puzzle.shows([&puzzle] { puzzle.go("5.5-9solved"); });
    // Number and name repeat the step that useBag() reports as done; change them together.
    puzzle.hints({{step(9, "use medallions"), bagHint, withBackpack}});
}

const PuzzleScene scene{"5.5-9", slotsForm, build};

}  // namespace
}  // namespace peakhaven
