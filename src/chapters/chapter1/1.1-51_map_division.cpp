// The map in the bath-house: draw lines along the edges of its fields until it falls into four parts alike in
// shape, size and number of trees. The bath-house then opens onto its carved wall.
#include <array>
#include <string>

#include "chapters/chapter1/keys.h"
#include "chapters/chapter1/map_division.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Point backArrow{45, 270};
// Every point within reach of a segment's middle, and no more.
constexpr Area drawingArea{146, 61, 190, 191};

constexpr PuzzleForm mapPuzzle{
    .instruction = "Divide the map into 4 sections that are equal in shape, size, and number of trees.",
    .solved = mapPuzzleSolved,
    .step = {1, 50, "solve puzzle"},
    .back = {.to = "1.1-50", .arrow = BackArrow::sharpLarge},
    .justSolved = mapJustSolved,
    .returnAfter = 600,
};

struct MapView {
    explicit MapView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    MapDivision rules;
    std::array<Node, MapDivision::segments> lines;
    Node dots, glow, drawing;

    Animator& animator() { return puzzle.world().shell.engine.animator; }

    void place() {
        puzzle.background("images/chapter1/1-51a.jpg");
        dots = puzzle.background("images/chapter1/1-51_dots.png");
        glow = puzzle.background("images/chapter1/1-51_glow.png");
        dots.setAlpha(0.01);
        glow.setAlpha(0.01);
        for (int segment = 1; segment <= MapDivision::segments; ++segment) {
            const std::string picture =
                segment <= 12 ? "images/chapter1/1-51_rline.png" : "images/chapter1/1-51_lline.png";
            Node line = puzzle.picture(picture, MapDivision::middle(segment), {46, 46});
            line.hide();
            lines[static_cast<std::size_t>(segment - 1)] = line;
        }
        drawing = puzzle.area(drawingArea);
        puzzle.onTouch(drawing, [this](Phase phase, Point at) { stroke(phase, at); });
    }

    // Every phase of a stroke over the map is tested for the win, which can come before the finger is lifted.
    void stroke(Phase phase, Point at) {
        if (puzzle.solved()) return;
        if (phase == Phase::began) rules.endStroke();
        if (phase == Phase::began || phase == Phase::moved) {
            for (const int segment : rules.pass(at)) {
                puzzle.sound("audio/sounds/bagClick.wav");
                showLine(segment);
            }
        } else {
            rules.endStroke();
        }
        if (rules.divided()) puzzle.win();
    }

    void showLine(int segment) { lines[static_cast<std::size_t>(segment - 1)].setVisible(rules.isShown(segment)); }
    void showLines() {
        for (int segment = 1; segment <= MapDivision::segments; ++segment) showLine(segment);
    }

    void glowDivided() {
        drawing.setHitTestable(false);
        puzzle.sound("audio/sounds/itemPickUp2.wav");
        puzzle.sound("audio/sounds/stoneOnStone1sec.wav");
        animator().animate(dots, {.time = 600, .alpha = 1.0});
        animator().animate(glow, {.time = 600, .alpha = 1.0});
    }
};

void build(Puzzle& puzzle) {
    MapView& view = puzzle.keep<MapView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.glowDivided(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.rules.show(MapDivision::accepted[0]);
        view.showLines();
        done();
    });
    puzzle.onReset([&view](std::function<void()> done) {
        view.rules.clear();
        view.showLines();
        view.animator().animate(view.dots, {.time = 600, .alpha = 0.01});
        view.animator().animate(view.glow, {.time = 600, .alpha = 0.01});
        done();
    });
    puzzle.hints({
        {scenes(50, 51), std::nullopt},
        {scenesUpTo(49), backArrow},
        {scenesFrom(52), backArrow},
    });
}

const PuzzleScene scene{"1.1-51", mapPuzzle, build};

}  // namespace
}  // namespace peakhaven
