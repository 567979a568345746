// The lock on the locked house's door: three nuts on a bolt, turned and screwed by taps on their halves until each
// shows its first frame and they stand 80 apart. The key then rises in the middle nut; the house door opens on the
// next visit to the entrance once the key has been taken.
#include <fmt/format.h>

#include <array>

#include "chapters/chapter2/keys.h"
#include "chapters/chapter2/nut_bolt.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

using Nut = NutBolt::Nut;
using Half = NutBolt::Half;

constexpr PuzzleForm lock{
    .instruction = "Tap the top or bottom of each Nut to rotate them into the correct position.",
    .solved = nutsSolved,
    .step = {2, 46, "solve puzzle"},
    .back = {.to = "2.2-45", .arrow = BackArrow::sharp},
};

constexpr std::array<std::string_view, NutBolt::nuts> names{"Left", "Middle", "Right"};
constexpr double boltY = 165;
constexpr Size nutSize{84, 186};
constexpr double topHalfTo = 168;  // a tap at this height or above is on a nut's top half
constexpr Point keyStart{240, 169};
constexpr Size keySize{229, 70};
constexpr Point keyHint{240, 160};
constexpr Point backHint{40, 280};

// The frame after `frame` in the direction a half turns the nut.
int frameAfter(int frame, Half half) {
    const int way = half == Half::top ? -1 : 1;
    return (frame - 1 + way + NutBolt::frames) % NutBolt::frames + 1;
}

struct NutView {
    explicit NutView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    NutBolt rules;
    std::array<std::array<Node, NutBolt::frames>, NutBolt::nuts> frames;
    std::array<Node, NutBolt::nuts> areas;
    Node key;
    bool keyTakeable = false;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    Node& frameOf(Nut nut, int frame) { return frames[nut][static_cast<std::size_t>(frame - 1)]; }

    void place() {
        const bool solved = puzzle.solved();
        if (solved) rules = NutBolt::solvedPicture();
        // The left nut draws over the right, and the right over the middle.
        for (const Nut nut : {NutBolt::middle, NutBolt::right, NutBolt::left}) {
            const Point at{static_cast<double>(rules.x[nut]), boltY};
            for (int frame = 1; frame <= NutBolt::frames; ++frame) {
                frameOf(nut, frame) =
                    puzzle.picture(fmt::format("images/chapter2/2-46_nut{}-{}.png", names[nut], frame), at, nutSize);
                frameOf(nut, frame).setAlpha(frame == rules.frame[nut] ? 1 : 0.01);
            }
            areas[nut] = puzzle.area({at.x - 37, boltY - 160, 74, 320});
            areas[nut].setHitTestable(!solved);
            puzzle.onTap(areas[nut],
                         [this, nut](Point tap) { turn(nut, tap.y <= topHalfTo ? Half::top : Half::bottom); });
        }
        key = puzzle.picture("images/chapter2/2-46_key.png", keyStart, keySize);
        key.setAlpha(0.01);
        // The key answers touches only, so taps on the nuts beneath it go through.
        puzzle.onTouch(key, [this](Phase phase, Point) {
            if (phase == Phase::began) takeKey();
        });
        if (solved && !puzzle.is(nutKeyTaken)) {
            key.moveTo(rules.x[NutBolt::middle], keyStart.y).setAlpha(1);
            keyTakeable = true;
        }
    }

    // The board moves at the tap and the pictures follow it: the old frame fades, the new one slides in, and the
    // next one in the same direction waits at the new place, so that it slides no further than one turn.
    void turn(Nut nut, Half half) {
        const int from = rules.frame[nut];
        if (!rules.turn(nut, half)) return;
        const double x = rules.x[nut];
        areas[nut].moveTo(x, boltY);
        Node old = frameOf(nut, from);
        Node now = frameOf(nut, rules.frame[nut]);
        animator().cancelFor(old);
        animator().animate(old, {.time = 300, .alpha = 0.01});
        animator().cancelFor(now);
        animator().animate(now, {.time = 30, .x = x, .alpha = 1.0});
        frameOf(nut, frameAfter(rules.frame[nut], half)).moveTo(x, boltY);
        if (rules.open()) puzzle.win(30);
    }

    // Every frame of every nut slides to where `layout` has it, its own frame showing.
    void slideTo(const NutBolt& layout, Millis time, std::function<void()> done) {
        rules = layout;
        for (const Nut nut : {NutBolt::left, NutBolt::middle, NutBolt::right}) {
            const double x = rules.x[nut];
            areas[nut].moveTo(x, boltY);
            for (int frame = 1; frame <= NutBolt::frames; ++frame) {
                Node picture = frameOf(nut, frame);
                animator().cancelFor(picture);
                animator().animate(picture,
                                   {.time = time, .x = x, .y = boltY, .alpha = frame == rules.frame[nut] ? 1.0 : 0.01});
            }
        }
        puzzle.after(time, std::move(done));
    }

    // The key rises at the middle nut and can be pulled once it has risen; the nuts turn no more from then.
    void raiseKey() {
        key.moveTo(rules.x[NutBolt::middle], keyStart.y);
        animator().animate(key, {.time = 300, .alpha = 1.0});
        puzzle.after(500, [this] {
            keyTakeable = true;
            for (Node area : areas) area.setHitTestable(false);
        });
    }

    void takeKey() {
        if (!keyTakeable) return;
        keyTakeable = false;
        puzzle.set(nutKeyTaken, 1);
        puzzle.done({2, 46, "get key"});
        puzzle.give("nut and bolt key");
        puzzle.say("You pull the key from the nut and bolt puzzle.");
        animator().animate(key, {.time = 500, .width = keySize.width * 2, .height = keySize.height * 2, .alpha = 0.01});
        for (const Nut nut : {NutBolt::left, NutBolt::middle, NutBolt::right}) {
            animator().animate(frameOf(nut, 1), {.time = 500, .delay = 500, .alpha = 0.01});
        }
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({nutsJustSolved, nutKeyTaken});
    puzzle.background("images/chapter2/2-46_bg.jpg");
    NutView& view = puzzle.keep<NutView>(puzzle);
    view.place();
    // The entrance plays the door's opening once the key has been taken too.
    puzzle.rewards([&puzzle] { puzzle.set(nutsJustSolved, 1); });
    puzzle.shows([&view] { view.raiseKey(); });
    puzzle.onSolve(
        [&view](std::function<void()> done) { view.slideTo(NutBolt::solvedPicture(), 1000, std::move(done)); });
    puzzle.onReset([&view](std::function<void()> done) { view.slideTo(NutBolt{}, 700, std::move(done)); });
    puzzle.hints({
        {scenesBut(46), backHint},
        {step(46, "get key"), keyHint},
    });
}

const PuzzleScene scene{"2.2-46", lock, build};

}  // namespace
}  // namespace peakhaven
