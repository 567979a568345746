// The blade box of the Armory, close up: push all seven blades in and they vanish, the cover lifts, and the sword
// of Ares lies in the box. A tap moves a blade and the one linked to it, and the blades take taps while they move.
#include <array>

#include "chapters/chapter2/keys.h"
#include "chapters/chapter2/seven_blades.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm form{
    .instruction = "Push all the swords in.",
    .solved = bladesSolved,
    .step = {2, 55, "solve puzzle"},
    .back = {.to = "2.2-54", .arrow = BackArrow::sharp},
};

struct BladeLook {
    std::string_view picture;
    Size size;
    double rotation;
    Point in, out;  // the centre of its picture in either place
};

constexpr Size daggerSize{44, 226};
constexpr Size swordSize{392, 44};
constexpr std::array<BladeLook, BladeBox::blades> looks{{
    {"images/chapter2/2-55_dagger1.png", daggerSize, 0, {270, 190}, {270, 220}},
    {"images/chapter2/2-55_dagger1.png", daggerSize, 0, {210, 190}, {210, 220}},
    {"images/chapter2/2-55_dagger3.png", daggerSize, 0, {240, 140}, {240, 115}},
    {"images/chapter2/2-55_sword1.png", swordSize, 0, {240, 190}, {280, 190}},
    {"images/chapter2/2-55_sword2.png", swordSize, 0, {240, 140}, {200, 140}},
    {"images/chapter2/2-55_sword2.png", swordSize, 40, {245, 170}, {190, 120}},
    {"images/chapter2/2-55_sword1.png", swordSize, -40, {245, 170}, {300, 120}},
}};
// The blades go one after another in this order, 100 ms apart: into the box for the owl, and out of sight at the
// win.
constexpr std::array<int, BladeBox::blades> bladeOrder{1, 2, 5, 6, 7, 3, 4};
constexpr Millis bladeMove = 300;
constexpr Millis bladeApart = 100;
constexpr Point boxMiddle{240, 168};
constexpr Size boxSize{226, 114};

const BladeLook& look(int blade) { return looks[static_cast<std::size_t>(blade - 1)]; }

struct BladeView {
    explicit BladeView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    BladeBox box = BladeBox::start();
    std::array<Node, BladeBox::blades> blades;
    Node sword, cover;
    bool swordTakeable = false;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    Node& blade(int n) { return blades[static_cast<std::size_t>(n - 1)]; }
    Point placeOf(int n) const { return box.isOut(n) ? look(n).out : look(n).in; }

    void place() {
        for (int n = 1; n <= BladeBox::blades; ++n) {
            blade(n) = puzzle.picture(look(n).picture, placeOf(n), look(n).size);
            blade(n).setRotation(look(n).rotation);
            puzzle.onTouch(blade(n), [this, n](Phase phase, Point) {
                if (phase == Phase::began && !puzzle.solved()) tap(n);
            });
        }
        // The box top takes every touch on it, so a blade can be touched only where it sticks out of the box.
        puzzle.onTouch(puzzle.picture("images/chapter2/2-55_box-top.png", boxMiddle, boxSize), [](Phase, Point) {});
        sword = puzzle.picture("images/chapter2/2-55_key-sword.png", {240, 169}, {202, 90});
        puzzle.onTouch(sword, [this](Phase, Point) { takeSword(); });
        sword.setVisible(puzzle.is(swordInBox));
        cover = puzzle.picture("images/chapter2/2-55_cover.png", boxMiddle, boxSize);
        if (!puzzle.solved()) return;
        for (Node n : blades) n.hide();
        cover.hide();
        swordTakeable = puzzle.is(swordInBox);
    }

    void move(int n, Point to, Millis delay, std::function<void()> then) {
        animator().cancelFor(blade(n));
        animator().animate(blade(n),
                           {.time = bladeMove, .delay = delay, .x = to.x, .y = to.y, .onComplete = std::move(then)});
    }

    // The places change at the tap; the pictures follow, and the end of the tapped blade's move asks for the win.
    void tap(int n) {
        box.tap(n);
        const int other = BladeBox::linked[static_cast<std::size_t>(n - 1)];
        move(other, placeOf(other), 0, {});
        move(n, placeOf(n), 0, [this] {
            if (box.allIn()) puzzle.win();
        });
    }

    void vanish() {
        for (std::size_t k = 0; k < bladeOrder.size(); ++k) {
            puzzle.fadeOut(blade(bladeOrder[k]), bladeMove, static_cast<Millis>(k) * bladeApart);
        }
        puzzle.fadeOut(cover, bladeMove, 800, [this] { swordTakeable = puzzle.is(swordInBox); });
    }

    void takeSword() {
        if (!swordTakeable) return;
        swordTakeable = false;
        animator().animate(sword, {.time = 400, .width = 404.0, .height = 180.0, .alpha = 0.01, .onComplete = [this] {
                                       sword.hide();
                                   }});
        puzzle.give("sword of Ares");
        puzzle.done({2, 55, "get sword"});
        puzzle.set(swordInBox, 0);
    }

    // Every blade to its place in that layout, each `apart` after the one before.
    void moveAll(const BladeBox& to, Millis apart, std::function<void()> done) {
        for (std::size_t k = 0; k < bladeOrder.size(); ++k) {
            const int n = bladeOrder[k];
            const Point at = to.isOut(n) ? look(n).out : look(n).in;
            std::function<void()> then;
            if (k + 1 == bladeOrder.size()) {
                then = [this, to, done] {
                    box = to;
                    done();
                };
            }
            move(n, at, static_cast<Millis>(k) * apart, std::move(then));
        }
    }

    void stop() {
        for (Node n : blades) animator().cancelFor(n);
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({swordInBox});
    puzzle.background("images/chapter2/2-55_background.jpg");
    BladeView& view = puzzle.keep<BladeView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.vanish(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.moveAll(BladeBox{}, bladeApart, std::move(done)); });
    puzzle.onReset([&view](std::function<void()> done) {
        view.box = BladeBox::start();
        view.moveAll(view.box, 0, std::move(done));
    });
    const Point back{35, 280};
    puzzle.hints({
        {scenesBut(55), back},
        {step(55, "solve puzzle"), std::nullopt},
        {step(55, "get sword"), Point{260, 160}},
    });
}

const PuzzleScene scene{"2.2-55", form, build};

}  // namespace
}  // namespace peakhaven
