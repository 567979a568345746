// The lock of the chapter's gate: the medallion of Poseidon goes into its centre, and six gems, two of each colour,
// grow into view on seven linked spots around it. A tapped gem slides into the empty spot beside it; when each
// colour stands on its own two spots, the lock is solved and the gate opens.
#include <array>
#include <functional>

#include "chapters/chapter4/gem_slide.h"
#include "chapters/chapter4/keys.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// The lock does not open the gate itself: it tells the gate, which opens as the player comes back to it. The way
// back plays its steps; the win returns without them.
constexpr PuzzleForm lockForm{
    .instruction = "Tap a piece to slide it into the empty space. Put all the pieces in the correct spots to unlock.",
    .solved = gateLockSolved,
    .step = {4, 51, "solve puzzle"},
    .back = {.to = "4.4-50", .walk = Walk::outdoors, .arrow = BackArrow::sharp, .finger = false},
};

constexpr std::string_view medallionItem = "medallion of Poseidon";
constexpr std::string_view needsMedallion{"It looks like you need another medallion before this puzzle will work."};
constexpr std::string_view gateScene = "4.4-50";
constexpr Point medallionAt{233, 215};
constexpr Size medallionSize{90, 90};
constexpr Point medallionHint{240, 200};
constexpr Point backHint{40, 280};

constexpr std::array<Point, GemSlide::spots> spotAt{{
    {240, 40},
    {240, 96},
    {378, 264},
    {325, 231},
    {102, 264},
    {154, 233},
    {240, 143},
}};
constexpr Size gemSize{50, 50};
constexpr Size seedSize{5, 5};

constexpr Millis growDelay = 500;
constexpr Millis growTime = 1000;
constexpr Millis slideTime = 500;
constexpr Millis winReturn = 500;
constexpr Millis owlSlideTime = 1000;
constexpr Millis owlReturn = 2000;
constexpr Millis solvedReturn = 100;

Point placeOf(int spot) { return spotAt.at(static_cast<std::size_t>(spot - 1)); }

std::string_view pictureOf(int gem) {
    switch (GemSlide::colourOf(gem)) {
        case GemSlide::Colour::blue:
            return "images/chapter4/4-51blue.png";
        case GemSlide::Colour::red:
            return "images/chapter4/4-51red.png";
        default:
            return "images/chapter4/4-51green.png";
    }
}

struct LockView {
    explicit LockView(Puzzle& p) : puzzle(p) {}
    Puzzle& puzzle;
    GemSlide slide;
    Node medallion;
    std::array<Node, GemSlide::gems> gems;  // gem 1 first
    bool busy = false;                      // a gem is sliding

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    bool placed() const { return puzzle.is(gateMedallionInPlace); }
    Node& gem(int number) { return gems.at(static_cast<std::size_t>(number - 1)); }

    void place() {
        puzzle.background("images/chapter4/4-51.jpg");
        // Until the medallion lies in it, its picture is not drawn but takes the touches of the empty lock.
        medallion = puzzle.picture("images/chapter4/4-51medallion.png", medallionAt, medallionSize);
        medallion.setAlpha(placed() ? 1.0 : 0.01);
        puzzle.onTap(medallion, [this](Point) { useMedallion(); });
        for (int number = 1; number <= GemSlide::gems; ++number) {
            gem(number) = puzzle.picture(pictureOf(number), placeOf(slide.spotOf(number)), gemSize);
            gem(number).setVisible(placed());
            puzzle.onTap(gem(number), [this, number](Point) { tapGem(number); });
        }
        if (puzzle.solved()) {
            medallion.hide();
            for (Node& each : gems) each.hide();
            puzzle.after(solvedReturn, [this] { puzzle.go(gateScene); });
            return;
        }
        puzzle.setPlayable(placed());
    }

    void useMedallion() {
        if (placed() || puzzle.solved()) return;
        if (!puzzle.insert(medallionItem, gateMedallionInPlace, {4, 51, "use medallion"}, needsMedallion)) return;
        medallion.setAlpha(1.0);
        for (Node& each : gems) {
            each.setAlpha(0.01).resize(seedSize.width, seedSize.height).show();
            animator().animate(
                each,
                {.time = growTime, .delay = growDelay, .width = gemSize.width, .height = gemSize.height, .alpha = 1.0});
        }
    }

    // The board moves at the tap; the win is read from it once the gem has come to rest.
    void tapGem(int number) {
        if (busy || !placed() || puzzle.solved()) return;
        const std::optional<int> to = slide.tap(slide.spotOf(number));
        if (!to) return;
        busy = true;
        const Point at = placeOf(*to);
        animator().animate(gem(number), {.time = slideTime, .x = at.x, .y = at.y, .onComplete = [this] {
                                             busy = false;
                                             if (slide.solved()) puzzle.win(winReturn);
                                         }});
    }

    // Every gem to where the board has it, at once: a slide or a growth the owl interrupts ends where it was going.
    void stop() {
        for (int number = 1; number <= GemSlide::gems; ++number) {
            animator().cancelFor(gem(number));
            gem(number).moveTo(placeOf(slide.spotOf(number))).resize(gemSize.width, gemSize.height).setAlpha(1.0);
        }
        busy = false;
    }

    // The owl's moves slide every gem together; the last slide's end is the end of the move.
    void slideAll(const GemSlide::Board& to, Millis time, std::function<void()> then) {
        slide.board = to;
        for (int number = 1; number <= GemSlide::gems; ++number) {
            const Point at = placeOf(slide.spotOf(number));
            const bool last = number == GemSlide::gems;
            animator().animate(
                gem(number), {.time = time, .x = at.x, .y = at.y, .onComplete = last ? then : std::function<void()>{}});
        }
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({gateMedallionInPlace, gateLockJustSolved});
    LockView& view = puzzle.keep<LockView>(puzzle);
    view.place();
    puzzle.rewards([&puzzle] { puzzle.set(gateLockJustSolved, 1); });
    puzzle.shows([&puzzle] { puzzle.go(gateScene); });
    puzzle.onStop([&view] { view.stop(); });
    // The gems come to the solution in a second, and the gate follows a second later.
    puzzle.onSolve([&view, &puzzle](std::function<void()> done) {
        view.slideAll(GemSlide::owlSolution, owlSlideTime, [] {});
        puzzle.after(owlReturn, std::move(done));
    });
    puzzle.onReset([&view](std::function<void()> done) { view.slideAll(GemSlide::start, slideTime, std::move(done)); });
    puzzle.hints({
        {scenesBut(51), backHint},
        {step(51, "use medallion"), medallionHint, withBackpack},
        {step(51, "solve puzzle"), std::nullopt},
    });
}

const PuzzleScene scene{"4.4-51", lockForm, build};

}  // namespace
}  // namespace peakhaven
