// The snake's eyes over four crystal slots in the temple hall. Each crystal used here goes into the first free slot;
// placed crystals are dragged to swap places, and when they stand as yellow, red, green and blue the eyes light up
// and the wall behind them opens on the Medusa necklace.
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "chapters/chapter4/keys.h"
#include "chapters/chapter4/snake_eyes.h"
#include "chapters/common/drag.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm snakeEyesForm{
    .instruction = "Drag the colored jewels into the correct order to match the snake eyes.",
    .solved = snakeEyesSolved,
    .step = {4, 23, "solve puzzle"},
    .back = {.to = "4.4-22", .walk = Walk::outdoors, .arrow = BackArrow::sharp, .finger = false},
};

constexpr Flag necklaceInHole{"4-23_necklaceInHole", 1};
constexpr std::string_view necklaceItem = "Medusa necklace";

using Crystal = SnakeEyes::Crystal;

struct CrystalLook {
    std::string_view item;
    Flag slot;
    std::string_view detail;  // its walkthrough row in this scene
    std::string_view gem, glow;
};
// In the board's order: yellow, red, green, blue.
constexpr std::array<CrystalLook, SnakeEyes::crystals> looks{{
    {"yellow crystal",
     {"4-23_gemPlacedYellow"},
     "use crystal 4",
     "images/chapter4/4-23_gemYellow.png",
     "images/chapter4/4-23_gemYellowGlow.png"},
    {"red crystal",
     {"4-23_gemPlacedRed"},
     "use crystal 1",
     "images/chapter4/4-23_gemRed.png",
     "images/chapter4/4-23_gemRedGlow.png"},
    {"green crystal",
     {"4-23_gemPlacedGreen"},
     "use crystal 3",
     "images/chapter4/4-23_gemGreen.png",
     "images/chapter4/4-23_gemGreenGlow.png"},
    {"blue crystal",
     {"4-23_gemPlacedBlue"},
     "use crystal 2",
     "images/chapter4/4-23_gemBlue.png",
     "images/chapter4/4-23_gemBlueGlow.png"},
}};
// The walkthrough uses them red, blue, green, yellow.
constexpr std::array<Crystal, SnakeEyes::crystals> walkthroughOrder{SnakeEyes::red, SnakeEyes::blue, SnakeEyes::green,
                                                                    SnakeEyes::yellow};

struct SlotPlace {
    Point centre;
    double rotation;
};
constexpr std::array<SlotPlace, SnakeEyes::slots> slotPlaces{{
    {{183, 251}, -20},
    {{209, 240}, 0},
    {{237, 241}, 26},
    {{261, 250}, 46},
}};

constexpr Size gemSize{30, 40};
constexpr Area slotArea{120, 180, 200, 140};
constexpr double liftGap = 20;
constexpr double slotReach = 10;
constexpr Millis slideTime = 100;
constexpr Millis winTestAfter = 200;
constexpr Millis eyesLit = 500, eyesDimFrom = 700, eyesDim = 500;
constexpr Millis eyesTime = eyesDimFrom + eyesDim;
constexpr double unseen = 0.01;

const SlotPlace& placeOf(int slot) { return slotPlaces.at(static_cast<std::size_t>(slot - 1)); }

// The width a turned gem covers on the screen.
double coveredWidth(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return gemSize.width * std::abs(std::cos(radians)) + gemSize.height * std::abs(std::sin(radians));
}

struct CrystalsView {
    explicit CrystalsView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    SnakeEyes board;
    std::array<Node, SnakeEyes::crystals> gems, glows;
    Node opened, necklace, eyes, slots;
    std::optional<Crystal> held;
    int heldBy = 0;  // its finger
    Point grip;      // the finger's offset from the held gem's centre

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    // Gems move only while the puzzle can be played and nothing else moves them.
    bool open() const { return !puzzle.solved() && !puzzle.locked(); }

    void place() {
        for (std::size_t c = 0; c < SnakeEyes::crystals; ++c) {
            const int stored = puzzle.value(looks[c].slot);
            board.slot[c] = stored >= 0 && stored <= SnakeEyes::slots ? stored : 0;
        }
        puzzle.background("images/chapter4/4-23_background.jpg");
        opened = puzzle.background("images/chapter4/4-23_background2.jpg");
        opened.hide();
        necklace = puzzle.picture("images/chapter4/4-23_necklace.png", Point{210, 140}, Size{90, 60});
        necklace.hide();
        puzzle.onTouch(necklace, [this](Phase phase, Point) {
            if (phase == Phase::began) takeNecklace();
        });
        for (std::size_t c = 0; c < SnakeEyes::crystals; ++c) {
            gems[c] = puzzle.picture(looks[c].gem, placeOf(1).centre, gemSize);
            gems[c].onTouch([this, c](Node, const TouchEvent& touch) {
                drag(static_cast<Crystal>(c), touch);
                return true;
            });
            const SlotPlace& home = placeOf(SnakeEyes::solution[c]);
            glows[c] = puzzle.picture(looks[c].glow, home.centre, gemSize);
            glows[c].setRotation(home.rotation).hide();
        }
        eyes = puzzle.picture("images/chapter4/4-23_snakeEyes.png", Point{205, 55}, Size{300, 110});
        eyes.setAlpha(unseen);
        // Over the gems: it takes the crystals, and lets an empty hand through to the gem beneath.
        slots = puzzle.area(slotArea);
        slots.onTouch([this](Node, const TouchEvent&) {
            if (puzzle.emptyHanded()) return false;
            useCrystal();
            return true;
        });
        layout();
        if (puzzle.solved()) {
            opened.show();
            necklace.setVisible(puzzle.is(necklaceInHole));
        }
    }

    void layout() {
        layoutGems();
        puzzle.setPlayable(board.allPlaced());
        if (board.allPlaced()) winTest();
    }

    void saveSlots() {
        for (std::size_t c = 0; c < SnakeEyes::crystals; ++c) puzzle.set(looks[c].slot, board.slot[c]);
    }

    void useCrystal() {
        for (std::size_t c = 0; c < SnakeEyes::crystals; ++c) {
            if (!puzzle.holding(looks[c].item)) continue;
            // A crystal the owl's list has already set in its slot keeps it; its spare is no use here.
            if (board.slot[c] != 0 || puzzle.solved()) break;
            board.place(static_cast<Crystal>(c));
            puzzle.take(looks[c].item);
            saveSlots();
            puzzle.done({4, 23, looks[c].detail});
            layout();
            return;
        }
        puzzle.refuse();
    }

    // Crystals whose use the walkthrough counts as done stand in their slots, in the order the walkthrough uses them.
    void placeWhatTheWalkthroughHasDone() {
        const auto& steps = walkthroughSteps();
        const auto& complete = puzzle.world().owl.owlListComplete;
        for (Crystal c : walkthroughOrder) {
            for (std::size_t row = 0; row < steps.size() && row < complete.size(); ++row) {
                const WalkthroughStep& s = steps[row];
                if (s.chapter != 4 || s.scene != 23 || s.detail != looks[c].detail) continue;
                if (complete[row] != 1 || board.slot[c] != 0) continue;
                board.place(c);
                saveSlots();
                layout();
            }
        }
    }

    void drag(Crystal c, const TouchEvent& touch) {
        Node gem = gems[c];
        Input& input = puzzle.world().shell.engine.input;
        switch (touch.phase) {
            case Phase::began: {
                if (!open() || held || board.slot[c] == 0) return;
                held = c;
                heldBy = touch.finger;
                input.setFocus(gem, touch.finger);
                gem.toFront();
                slots.toFront();
                const Point was = gem.position();
                const Point lifted =
                    Drag::bounded({was.x - (coveredWidth(gem.rotation()) / 2 + liftGap), touch.position.y});
                gem.moveTo(lifted);
                grip = {touch.position.x - lifted.x, touch.position.y - lifted.y};
                return;
            }
            case Phase::moved:
                if (held != c) return;
                gem.moveTo(Drag::bounded({touch.position.x - grip.x, touch.position.y - grip.y}));
                return;
            case Phase::ended:
            case Phase::cancelled: {
                if (held != c) return;
                input.releaseFocus(touch.finger);
                held.reset();
                const Point at = gem.position();
                for (int slot = 1; slot <= SnakeEyes::slots; ++slot) {
                    const Point centre = placeOf(slot).centre;
                    if (std::abs(at.x - centre.x) > slotReach || std::abs(at.y - centre.y) > slotReach) continue;
                    board.drop(c, slot);
                    break;
                }
                settle([this] { winTest(); });
                return;
            }
        }
    }

    // Every gem slides to the slot the board gives it; `then` runs once they have come to rest.
    void settle(std::function<void()> then) {
        saveSlots();
        for (std::size_t c = 0; c < SnakeEyes::crystals; ++c) {
            if (board.slot[c] == 0) continue;
            const SlotPlace& to = placeOf(board.slot[c]);
            animator().animate(gems[c],
                               {.time = slideTime, .x = to.centre.x, .y = to.centre.y, .rotation = to.rotation});
        }
        puzzle.after(winTestAfter, std::move(then));
    }

    // Ends a drag or a slide where it is: every gem back on its slot.
    void stop() {
        if (held) puzzle.world().shell.engine.input.releaseFocus(heldBy);
        held.reset();
        for (std::size_t c = 0; c < SnakeEyes::crystals; ++c) animator().cancelFor(gems[c]);
        layoutGems();
    }

    void layoutGems() {
        for (std::size_t c = 0; c < SnakeEyes::crystals; ++c) {
            const int slot = board.slot[c];
            gems[c].setVisible(slot != 0);
            if (slot != 0) gems[c].moveTo(placeOf(slot).centre).setRotation(placeOf(slot).rotation);
        }
    }

    void winTest() {
        if (puzzle.solved() || !board.solved()) return;
        // A gem picked up since the last release goes back: from the win on, the gems stay as they are.
        stop();
        puzzle.win(eyesTime);
        lightEyes();
    }

    // The eyes and the glows of the four gems flare up and die down again.
    void lightEyes() {
        for (Node glow : glows) glow.setAlpha(unseen).show();
        std::array<Node, SnakeEyes::crystals + 1> lit{eyes, glows[0], glows[1], glows[2], glows[3]};
        for (Node node : lit) {
            animator().animate(node, {.time = eyesLit, .alpha = 1.0});
            animator().animate(node, {.time = eyesDim, .delay = eyesDimFrom, .alpha = unseen});
        }
    }

    void showOpened() {
        puzzle.sound("audio/sounds/stoneOnStone.wav");
        puzzle.fadeIn(opened);
        if (puzzle.is(necklaceInHole)) puzzle.fadeIn(necklace);
    }

    void takeNecklace() {
        if (!puzzle.is(necklaceInHole)) return;
        puzzle.set(necklaceInHole, 0);
        puzzle.give(necklaceItem);
        puzzle.done({4, 23, "get necklace"});
        necklace.setHitTestable(false);
        animator().cancelFor(necklace);
        animator().animate(
            necklace,
            {.time = 500, .width = 180.0, .height = 120.0, .alpha = unseen, .onComplete = [this] { necklace.hide(); }});
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({necklaceInHole});
    for (const CrystalLook& look : looks) puzzle.owns({look.slot});
    CrystalsView& view = puzzle.keep<CrystalsView>(puzzle);
    view.place();
    view.placeWhatTheWalkthroughHasDone();
    puzzle.shows([&view] { view.showOpened(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.board.slot = SnakeEyes::solution;
        view.settle([&view, done = std::move(done)] {
            view.lightEyes();
            view.puzzle.after(eyesTime, done);
        });
    });
    const Point backHint{40, 280};
    const Point slotsHint{220, 240};
    puzzle.hints({
        {scenesBut(23), backHint},
        {step(23, "use crystal 1"), slotsHint, withBackpack},
        {step(23, "use crystal 2"), slotsHint, withBackpack},
        {step(23, "use crystal 3"), slotsHint, withBackpack},
        {step(23, "use crystal 4"), slotsHint, withBackpack},
        {step(23, "get necklace"), Point{210, 140}},
    });
}

const PuzzleScene scene{"4.4-23", snakeEyesForm, build};

}  // namespace
}  // namespace peakhaven
