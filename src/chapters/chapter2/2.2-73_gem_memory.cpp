// The gem box, close up: it lights a sequence of gems, each with its own tone, and the player repeats it. Five
// stages passed open the box on the crank handle.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chapters/chapter2/gem_memory.h"
#include "chapters/chapter2/keys.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// The solved flag is shared with room 2.2-72, which draws the box open once it is set, so both
// scenes must name the same gemBoxSolved.
constexpr PuzzleForm form{
    .instruction = "Repeat the sequence.",
    .solved = gemBoxSolved,
    .step = {2, 73, "solve puzzle"},
    .back = {.to = "2.2-72", .arrow = BackArrow::sharp},
};
// Holds 1 until takeHandle stores 0. It is separate from the solved flag, so a player who opens
// the box and leaves without the handle still finds it there.
constexpr Flag handleInBox{"2-73_handleInBox", 1};

// Row by row from the top left, gem n at index n - 1: gem 1 at (152, 87), gem 5 at (245, 167), gem
// 9 at (327, 245).
constexpr std::array<Point, GemMemory::gems> gemCentre{
    {{152, 87}, {245, 90}, {331, 90}, {155, 167}, {245, 167}, {327, 165}, {159, 245}, {245, 246}, {327, 245}}};
constexpr Size gemSize{74, 74};
constexpr Area grid{100, 40, 310, 250};  // the start area, over the whole grid
constexpr Millis gemApart = 1000;        // a gem of the sequence lights every second
constexpr Millis gemLit = 500;           // and stays lit half of it
constexpr Millis flashApart = 100;

std::string numbered(std::string_view prefix, int n, std::string_view suffix) {
    return std::string{prefix} + std::to_string(n) + std::string{suffix};
}

// One step of a timeline. The time counts from the call of run, not from the step before.
struct Moment {
    Millis at;
    std::function<void()> what;
};

struct GemView {
    explicit GemView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    GemMemory rules;
    std::array<Node, GemMemory::gems> gems;
    std::array<Node, GemMemory::stages> lights, greenFlash, redFlash;
    Node openBox, handle, grey, startArea;
    bool input = false;  // only while the player may repeat the sequence
    bool handleTakeable = false;
    std::vector<TimerId> pending;

    // Keeps the timer of each moment, so that stop can cancel whatever has not happened yet.
    void run(const std::vector<Moment>& timeline) {
        for (const Moment& moment : timeline) pending.push_back(puzzle.after(moment.at, moment.what));
    }
    void stop() {
        for (const TimerId timer : pending) puzzle.cancel(timer);
        pending.clear();
        input = false;
    }

    // Gems and stages count from 1, the arrays from 0. A 0 passed here or to stagePicture would
    // wrap round to a huge index.
    Node& gem(int n) { return gems[static_cast<std::size_t>(n - 1)]; }
    static Node& stagePicture(std::array<Node, GemMemory::stages>& pictures, int n) {
        return pictures[static_cast<std::size_t>(n - 1)];
    }
    void light(int n) {
        gem(n).show();
        puzzle.sound(numbered("audio/sounds/gemBeep", n, ".wav"));
    }
    // Shows the single light picture whose number equals the stages passed; with none passed, all
    // are hidden.
    void showLights() {
        for (int n = 1; n <= GemMemory::stages; ++n)
            lights[static_cast<std::size_t>(n - 1)].setVisible(n == rules.passed);
    }

    // The order of creation is the order of the layers. The start area comes last and so takes the
    // taps over the gems until startStage switches it off; the handle lies below the gems, which
    // must stop taking touches before it can be tapped.
    void place() {
        openBox = puzzle.background("images/chapter2/2-73b.jpg");
        handle = puzzle.picture("images/chapter2/2-73handle.jpg", {209, 229}, {174, 86});
        puzzle.onTap(handle, [this](Point) { takeHandle(); });
        for (int n = 1; n <= GemMemory::gems; ++n) {
            gem(n) = puzzle.picture(numbered("images/chapter2/2-73gem", n, ".png"), gemCentre[n - 1], gemSize);
            puzzle.onTouch(gem(n), [this, n](Phase phase, Point) { touchGem(n, phase); });
        }
        grey = puzzle.background("images/chapter2/2-73grayGems.png");
        for (int n = 1; n <= GemMemory::stages; ++n) {
            stagePicture(lights, n) =
                puzzle.picture(numbered("images/chapter2/2-73light", n, ".png"), {355, 160}, {250, 320});
        }
        for (int n = 1; n <= GemMemory::stages; ++n) {
            stagePicture(greenFlash, n) = puzzle.background(numbered("images/chapter2/2-73green", n, ".png"));
        }
        for (int n = 1; n <= GemMemory::stages; ++n) {
            stagePicture(redFlash, n) = puzzle.background(numbered("images/chapter2/2-73red", n, ".png"));
        }
        for (const auto* pictures : {&lights, &greenFlash, &redFlash}) {
            for (Node picture : *pictures) picture.hide();
        }
        startArea = puzzle.area(grid);
        puzzle.onTap(startArea, [this](Point) { startStage(); });
        const bool solved = puzzle.solved();
        // A gem's picture is its lit look, so it starts hidden, yet it must answer touches while
        // hidden or the player could not press it.
        for (Node picture : gems) picture.hide().setHitTestable(!solved);
        openBox.setVisible(solved);
        // On a return to the solved box the handle is there at once, without the fade of open,
        // provided it was not taken before.
        handleTakeable = solved && puzzle.is(handleInBox);
        handle.setVisible(handleTakeable);
        grey.setVisible(!solved);
        startArea.setHitTestable(!solved);
    }

    // The sequence shown, and the player's turn from the moment its last gem goes dark.
    void startStage() {
        startArea.setHitTestable(false);
        grey.hide();
        input = false;
        rules.deal(puzzle.world().random);
        std::vector<Moment> timeline;
        // With three gems they light at 1000, 2000 and 3000 and go dark at 1500, 2500 and 3500;
        // input opens at 3500 too. The dark half second lets the same gem twice in a row be seen
        // as two.
        Millis at = 0;
        for (const int n : rules.sequence) {
            at += gemApart;
            timeline.push_back({at, [this, n] { light(n); }});
            timeline.push_back({at + gemLit, [this, n] { gem(n).hide(); }});
        }
        timeline.push_back({at + gemLit, [this] { input = true; }});
        run(timeline);
    }

    // The gem lights when the finger comes down, but the answer counts when the touch ends or is
    // cancelled; moves in between do nothing.
    void touchGem(int n, Phase phase) {
        if (!input) return;
        if (phase == Phase::began) light(n);
        if (phase != Phase::ended && phase != Phase::cancelled) return;
        // Input is closed while the answer is judged, and only a right answer opens it again.
        // After a stage ends it stays closed until the next sequence has been shown.
        input = false;
        run({{gemLit, [this, n] { gem(n).hide(); }}});
        switch (rules.answer(n)) {
            case GemMemory::Answer::right:
                input = true;
                break;
            case GemMemory::Answer::stagePassed:
                showLights();
                // The flash has the number of the light that showLights has just turned on.
                stageOver(stagePicture(greenFlash, rules.passed));
                break;
            case GemMemory::Answer::stageFailed:
                showLights();
                stageOver(stagePicture(redFlash, rules.passed + 1));  // the light just lost, or the first
                break;
            case GemMemory::Answer::won:
                showLights();
                puzzle.win();
                break;
        }
    }

    // The flash is on at 100, 300 and 500 and off at 200, 400 and 600. A new stage can be started
    // from 50 on, but its first gem lights 1000 after the tap, when the blinking is over.
    void stageOver(Node flash) {
        grey.show();
        std::vector<Moment> timeline{{50, [this] { startArea.setHitTestable(true); }}};
        for (int blink = 1; blink <= 6; ++blink) {
            timeline.push_back({blink * flashApart, [flash, on = blink % 2 == 1] { flash.setVisible(on); }});
        }
        run(timeline);
    }

    // Gems and start area give up their touches here, so that taps get through to the handle
    // beneath them.
    void open() {
        for (Node picture : gems) picture.hide().setHitTestable(false);
        grey.hide();
        startArea.setHitTestable(false);
        puzzle.fadeIn(openBox, 1000, 500);
        if (puzzle.is(handleInBox)) puzzle.fadeIn(handle, 1000, 500);
        // Without a stage passed there is no light to fade, and stagePicture has no picture 0.
        if (rules.passed > 0) puzzle.fadeOut(stagePicture(lights, rules.passed), 1000, 500);
        // The handle takes taps from the moment it begins to fade in, not before.
        run({{500, [this] { handleTakeable = puzzle.is(handleInBox); }}});
    }

    // The local flag stops a second tap from giving the handle twice; the stored one keeps it gone
    // on later visits.
    void takeHandle() {
        if (!handleTakeable) return;
        handleTakeable = false;
        handle.hide();
        puzzle.give("crank handle");
        puzzle.set(handleInBox, 0);
        puzzle.done({2, 73, "get handle"});
    }
};

// The closed box is laid down before place adds its pictures, so that the open box can fade in
// over it. The callbacks hold the view by reference and rely on keep to hold it for as long as
// they may run.
void build(Puzzle& puzzle) {
    puzzle.owns({handleInBox});
    puzzle.background("images/chapter2/2-73a.jpg");
    GemView& view = puzzle.keep<GemView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.open(); });
    // What was still to light or blink ends with the owl's solve; the owl's reset leaves the game as it stands.
    puzzle.onStop([&view] { view.stop(); });
    const Point back{40, 280};
    puzzle.hints({
        {scenesBut(73), back},
        {step(73, "solve puzzle"), std::nullopt},
        {step(73, "get handle"), Point{260, 240}},
    });
}

const PuzzleScene scene{"2.2-73", form, build};

}  // namespace
}  // namespace peakhaven
