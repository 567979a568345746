// The door of four layers in the chamber under the temple: a centre disc inside three rings, each turned away from
// upright. A press turns a layer an eighth further clockwise; with all four upright the door opens here, and the
// open door is the way on into the corridor. The angles live only for the visit.
#include <array>

#include "chapters/chapter4/keys.h"
#include "chapters/chapter4/layered_door.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm layeredDoorForm{
    .instruction =
        "Touch a layer of the door to turn it an eighth of a turn clockwise. The door opens when all "
        "four layers stand upright.",
    .solved = layeredDoorSolved,
    .step = {4, 27, "solve puzzle"},
    .back = {.to = "4.4-26", .walk = Walk::ladder, .arrow = BackArrow::sharp},
};

using Layer = LayeredDoor::Layer;

constexpr Point doorCentre{240, 160};
constexpr double drawnScale = 1.4;

struct LayerLook {
    std::string_view picture;
    double size;  // nominal; drawn 1.4 times as large
    Point centre;
    double reach;  // the radius of its touch circle
    Millis owlTurn;
};
// In the board's order: centre disc, inner, middle and outer ring.
constexpr std::array<LayerLook, LayeredDoor::layers> looks{{
    {"images/chapter4/4-27_center.png", 68, {240, 160}, 49, 500},
    {"images/chapter4/4-27_ring1.png", 110, {240.5, 159.75}, 77, 600},
    {"images/chapter4/4-27_ring2.png", 144, {240, 160}, 105, 700},
    {"images/chapter4/4-27_ring3.png", 190, {240, 160}, 133, 800},
}};
constexpr Millis turnTime = 500;
constexpr Millis openTime = 1000;

struct DoorView {
    explicit DoorView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    LayeredDoor door;
    std::array<Node, LayeredDoor::layers> layers;
    Node background, opened;
    bool turning = false;  // one layer turns at a time

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    Node& layerOf(Layer layer) { return layers.at(layer); }
    double angle(Layer layer) const { return door.angle(layer); }

    void place() {
        background = puzzle.picture("images/chapter4/4-27_background.jpg", doorCentre,
                                    Size{designWidth * drawnScale, designHeight * drawnScale});
        for (std::size_t i = LayeredDoor::layers; i-- > 0;) {
            const LayerLook& look = looks[i];
            const double size = look.size * drawnScale;
            layers[i] = puzzle.picture(look.picture, look.centre, Size{size, size});
            layers[i].setRotation(angle(static_cast<Layer>(i)));
        }
        // Largest lowest, so that the smallest circle under a finger takes it.
        for (std::size_t i = LayeredDoor::layers; i-- > 0;) {
            Node circle = puzzle.view().circle(doorCentre, looks[i].reach);
            circle.setAlpha(0.01);
            circle.onTouch([this, i](Node, const TouchEvent& touch) {
                if (touch.phase == Phase::began) press(static_cast<Layer>(i));
                return true;
            });
        }
        opened = puzzle.background("images/chapter4/4-27_background2.jpg");
        opened.hide();
        // The open door is the way on; the back arrow's corner still belongs to the back arrow beneath it.
        opened.onTouch([this](Node, const TouchEvent& touch) {
            if (puzzle.backArea().contains(touch.position)) return false;
            if (touch.phase == Phase::began) puzzle.finger(touch.position);
            if (touch.phase == Phase::ended || touch.phase == Phase::cancelled) {
                puzzle.go("4.4-28", Walk::indoors);
            }
            return true;
        });
        if (puzzle.solved()) showOpen();
    }

    void press(Layer layer) {
        puzzle.sound("audio/sounds/stoneOnStoneShort.wav");
        if (turning || puzzle.solved()) return;
        turning = true;
        const double to = angle(layer) + LayeredDoor::degreesPerStep;
        door.turn(layer);
        animator().animate(layerOf(layer), {.time = turnTime, .rotation = to, .onComplete = [this] { rest(); }});
    }

    // A turn has ended: every layer stands at its whole step, and the door opens when all are upright.
    void rest() {
        standStill();
        if (door.open()) {
            puzzle.win();
            return;
        }
        turning = false;
    }

    void standStill() {
        for (std::size_t i = 0; i < LayeredDoor::layers; ++i) {
            animator().cancelFor(layers[i]);
            layers[i].setRotation(angle(static_cast<Layer>(i)));
        }
    }

    // The owl's move: every layer turns at once to where `to` stands, the slowest, the outer ring, last. Towards
    // upright each goes on clockwise to 360, a whole turn for one that stands there already; back to the start each
    // turns straight to its angle, whichever way that is.
    void turnAll(const LayeredDoor::Board& to, std::function<void()> done) {
        turning = true;
        const bool home = to == LayeredDoor::upright;
        for (std::size_t i = 0; i < LayeredDoor::layers; ++i) {
            const double target = home ? 360.0 : to[i] * LayeredDoor::degreesPerStep;
            const bool last = i + 1 == LayeredDoor::layers;
            animator().animate(layers[i], {.time = looks[i].owlTurn,
                                           .rotation = target,
                                           .onComplete = last ? std::move(done) : std::function<void()>{}});
        }
        door.step = to;
    }

    void showOpen() {
        opened.setAlpha(1).show();
        background.hide();
        for (Node layer : layers) layer.hide();
    }

    void open() {
        puzzle.sound("audio/sounds/OPENDOOR.WAV");
        puzzle.fadeIn(opened, openTime, 0, [this] {
            background.hide();
            for (Node layer : layers) layer.hide();
        });
    }
};

void build(Puzzle& puzzle) {
    DoorView& view = puzzle.keep<DoorView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.open(); });
    puzzle.onStop([&view] {
        view.standStill();
        view.turning = false;
    });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.turnAll(LayeredDoor::upright, [&view, done = std::move(done)] {
            view.standStill();
            done();
        });
    });
    puzzle.onReset([&view](std::function<void()> done) {
        view.turnAll(LayeredDoor::start, [&view, done = std::move(done)] {
            view.standStill();
            view.turning = false;
            done();
        });
    });
    const Point backHint{40, 280};
    puzzle.hints({
        {scenes(28, 30), Point{240, 165}},
        {scenesUpTo(26), backHint},
        {scenesFrom(31), backHint},
    });
}

const PuzzleScene scene{"4.4-27", layeredDoorForm, build};

}  // namespace
}  // namespace peakhaven
