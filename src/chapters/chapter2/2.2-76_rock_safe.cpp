// The wall of rocks with a safe in it. Eight rocks pressed in the order 1 to 8 open the safe on the door knob that
// the door of the gem box's room lacks.
#include <array>
#include <vector>

#include "chapters/chapter2/rock_safe.h"
#include "chapters/common/puzzle.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm form{
    .instruction = "Press the rocks and find the right combination.",
    .solved = {"2-76_puzzleSolved"},
    .step = {2, 76, "solve puzzle"},
    .back = {.to = "2.2-75", .walk = Walk::outdoors, .arrow = BackArrow::sharp, .finger = false},
};
// Holds 1 until tapSafe stores 0; place and open read it to decide whether the knob is drawn in
// the open safe.
constexpr Flag knobInSafe{"2-76_doorKnobInSafe", 1};

struct RockLook {
    Point centre;
    Size size;
};
// Row n - 1 belongs to rock n, and the same number names its picture and is passed to the rules.
// Moving a row would put a rock's picture in another rock's place.
constexpr std::array<RockLook, RockSafe::rocks> rockLooks{{
    {{417, 145}, {46, 46}},
    {{263, 49}, {50, 54}},
    {{145, 172}, {50, 60}},
    {{37, 140}, {50, 50}},
    {{381, 63}, {50, 50}},
    {{348, 135}, {50, 50}},
    {{162, 83}, {50, 50}},
    {{100, 50}, {50, 50}},
}};
constexpr Area safeArea{182, 90, 130, 136};
constexpr Millis releaseAfter = 500;

struct SafeView {
    explicit SafeView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    RockSafe rules;
    std::array<Node, RockSafe::rocks> rocks;
    Node safe, knob;
    std::vector<TimerId> releases;

    Node& rock(int n) { return rocks[static_cast<std::size_t>(n - 1)]; }

    // The rock pictures show the pressed look, so they start hidden but still take taps. The safe
    // also takes taps while hidden, which lets tapSafe answer before the puzzle is solved. The
    // knob has no tap of its own; tapSafe hands it out.
    void place() {
        const bool solved = puzzle.solved();
        for (int n = 1; n <= RockSafe::rocks; ++n) {
            const RockLook& look = rockLooks[static_cast<std::size_t>(n - 1)];
            rock(n) = puzzle.picture("images/chapter2/2-76_rock" + std::to_string(n) + ".jpg", look.centre, look.size);
            rock(n).hide().setHitTestable(!solved);
            puzzle.onTap(rock(n), [this, n](Point) { press(n); });
        }
        safe = puzzle.picture("images/chapter2/2-76_bgEmpty.jpg", safeArea);
        safe.setVisible(solved).setHitTestable(true);
        puzzle.onTap(safe, [this](Point) { tapSafe(); });
        knob = puzzle.picture("images/chapter2/2-76_doorknob.jpg", {242, 145}, {40, 30});
        knob.setVisible(solved && puzzle.is(knobInSafe));
    }

    // The sound comes before the rules judge the press, so a press that ends at counted is heard
    // but changes no picture. A result that is neither open nor wrong leaves the rock shown and
    // waits for the next one.
    void press(int n) {
        if (puzzle.solved()) return;
        puzzle.sound("audio/sounds/putBookOnShelf.wav");
        const RockSafe::Press press = rules.press(n);
        if (press == RockSafe::Press::counted) return;
        rock(n).show();
        if (press == RockSafe::Press::open) {
            puzzle.win();
        } else if (press == RockSafe::Press::wrong) {
            // The wrong rock stays in view with the others for half a second. The rules are
            // released in the same callback that hides the rocks, so the picture and the count
            // start over together.
            releases.push_back(puzzle.after(releaseAfter, [this] {
                rules.release();
                for (Node r : rocks) r.hide();
            }));
        }
    }

    // A release left running could hide the rocks in the middle of the fade that open starts.
    void stop() {
        for (const TimerId timer : releases) puzzle.cancel(timer);
        releases.clear();
    }

    // The rocks fade, the safe stands open; its knob can be taken from the moment it opens.
    void open() {
        for (int n = 1; n <= RockSafe::rocks; ++n) {
            rock(n).setHitTestable(false);
            std::function<void()> then;
            // Only the last rock carries the sound, so it plays once, at 1000, just as the safe
            // and the knob begin to fade in.
            if (n == RockSafe::rocks) then = [this] { puzzle.sound("audio/sounds/openSafe.wav"); };
            puzzle.fadeOut(rock(n), 1000, 0, std::move(then));
        }
        puzzle.fadeIn(safe, 1000, 1000);
        if (puzzle.is(knobInSafe)) puzzle.fadeIn(knob, 1000, 1000);
    }

    void tapSafe() {
        if (!puzzle.solved()) {
            puzzle.say("This looks like a safe, but you can't see an obvious way to open it.", Text::green);
            return;
        }
        if (!puzzle.is(knobInSafe)) return;
        // The flag is cleared before the knob is given, and the check above then turns away
        // further taps. The item's name must match the one that scene 2.2-71 asks for.
        puzzle.set(knobInSafe, 0);
        puzzle.done({2, 76, "get door knob"});
        knob.hide();
        puzzle.give("door knob");
        puzzle.say("You found a door knob, you think.");
    }
};

// The wall is laid down first, since place puts the rocks and the safe on top of it.
void build(Puzzle& puzzle) {
    puzzle.owns({knobInSafe});
    puzzle.marksMap();  // the safe's own tile of the map
    puzzle.background("images/chapter2/2-76_bg.jpg");
    SafeView& view = puzzle.keep<SafeView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.open(); });
    puzzle.onStop([&view] { view.stop(); });
    const Point back{40, 280};
    puzzle.hints({
        {scenesBut(76), back},
        {step(76, "solve puzzle"), std::nullopt},
        {step(76, "get door knob"), Point{245, 140}},
    });
}

const PuzzleScene scene{"2.2-76", form, build};

}  // namespace
}  // namespace peakhaven
