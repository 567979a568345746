// The picture on the bathing room's wall, cut into seven hexagons turned away from upright. Each touch turns one
// tile a sixth further; set right, the picture glows and is copied into the notepad.
#include <array>
#include <functional>

#include "chapters/chapter2/keys.h"
#include "chapters/chapter2/rotating_hexagons.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm hexagonPuzzle{
    .instruction = "Rotate all the pieces to set the image right.",
    .solved = hexagonsSolved,
    .step = {2, 44, "solve puzzle"},
    .back = {.to = "2.2-43", .walk = Walk::indoors, .arrow = BackArrow::sharp},
};

constexpr std::string_view backgroundPicture = "images/chapter2/2-44_background.jpg";

struct TileLook {
    std::string_view picture;
    Point centre;
    Point glow;
};
// In the order of the board's tiles; drawn in this order too, so that where two squares overlap at their corners
// the later tile takes the touch.
constexpr std::array<TileLook, Hexagons::tiles> looks{{
    {"images/chapter2/2-44_puzzle-center.png", {240, 159}, {240, 160}},
    {"images/chapter2/2-44_puzzle-1.png", {240, 65}, {240, 65}},
    {"images/chapter2/2-44_puzzle-2.png", {320, 112}, {320, 110}},
    {"images/chapter2/2-44_puzzle-3.png", {321, 205}, {320, 205}},
    {"images/chapter2/2-44_puzzle-4.png", {240, 254}, {240, 255}},
    {"images/chapter2/2-44_puzzle-5.png", {160, 205}, {160, 205}},
    {"images/chapter2/2-44_puzzle-6.png", {160, 110}, {160, 110}},
}};
constexpr std::size_t centreTile = 0;
constexpr Size tileSize{110, 110};

constexpr Millis turnTime = 300;
constexpr Millis owlOuterTime = 800, owlCentreTime = 1000;
constexpr Millis resetOuterTime = 500, resetCentreTime = 800;

struct HexagonView {
    explicit HexagonView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    Hexagons board;
    std::array<Node, Hexagons::tiles> tiles, glows;
    Node finished, cover;
    bool busy = false;  // one tile turns at a time, and none while the owl moves them

    Animator& animator() { return puzzle.world().shell.engine.animator; }

    void place() {
        puzzle.background(backgroundPicture);
        finished = puzzle.background("images/chapter2/2-44_puzzle-solved.jpg");
        for (std::size_t i = 0; i < Hexagons::tiles; ++i) {
            tiles[i] = puzzle.picture(looks[i].picture, looks[i].centre, tileSize);
            puzzle.onTouch(tiles[i], [this, i](Phase phase, Point) {
                if (phase == Phase::began) touch(i);
            });
        }
        for (std::size_t i = 0; i < Hexagons::tiles; ++i) {
            glows[i] = puzzle.picture("images/chapter2/2-44_puzzle-glow.png", looks[i].glow, {130, 130});
            glows[i].setAlpha(0.01);
        }
        // A picture solved before shows only the plain wall, with nothing under it to turn.
        cover = puzzle.background(backgroundPicture);
        cover.setVisible(puzzle.solved());
        for (Node tile : tiles) tile.setVisible(!puzzle.solved());
        busy = puzzle.solved();
    }

    // The board turns at the touch; the picture follows, and the win is read from the board once it has.
    void touch(std::size_t tile) {
        if (busy || puzzle.solved()) return;
        busy = true;
        const double to = board.angle(tile) + Hexagons::sixth;
        board.turn(tile);
        animator().animate(tiles[tile], {.time = turnTime, .rotation = to, .onComplete = [this] { settle(); }});
    }

    void settle() {
        stand();
        if (board.whole()) puzzle.win();
    }

    // Every tile at the board's angle, a whole turn back at upright.
    void stand() {
        busy = false;
        for (std::size_t i = 0; i < Hexagons::tiles; ++i) tiles[i].setRotation(board.angle(i));
    }

    // Before the owl moves the tiles: a turn under way ends where the board stands, and wins nothing, since the
    // owl's own move wins.
    void stop() {
        for (Node tile : tiles) animator().cancelFor(tile);
        stand();
    }

    // The owl turns every tile at once, straight to its angle (backwards where that is lower), the centre slowest.
    void turnAll(Millis outer, Millis centre, std::function<void()> then) {
        busy = true;
        for (std::size_t i = 0; i < Hexagons::tiles; ++i) {
            const bool last = i == centreTile;
            animator().animate(tiles[i], {.time = last ? centre : outer,
                                          .rotation = static_cast<double>(board.angle(i)),
                                          .onComplete = last ? std::move(then) : nullptr});
        }
    }

    void glow() {
        busy = true;
        for (Node g : glows) animator().animate(g, {.time = 500, .alpha = 1.0});
        for (Node g : glows) puzzle.fadeOut(g, 500, 600);
        for (Node tile : tiles) puzzle.fadeOut(tile, 500, 600);
        puzzle.fadeOut(finished, 600, 1500);
    }
};

void build(Puzzle& puzzle) {
    puzzle.resumesHere();
    HexagonView& view = puzzle.keep<HexagonView>(puzzle);
    view.place();
    puzzle.rewards([&puzzle] {
        puzzle.done({2, 44, "get clue"});
        puzzle.say("The puzzle reveals an interesting image. You draw it in your note book.", Text::cyan);
        puzzle.clue("clue 2-44");
    });
    puzzle.shows([&view] { view.glow(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.board.solve();
        view.turnAll(owlOuterTime, owlCentreTime, std::move(done));
    });
    puzzle.onReset([&view](std::function<void()> done) {
        view.board.reset();
        view.turnAll(resetOuterTime, resetCentreTime, [&view, done = std::move(done)] {
            view.settle();
            done();
        });
    });
    puzzle.hints({
        {scene(44), std::nullopt},
        {scenesBut(44), Point{40, 280}},
    });
}

const PuzzleScene scene{"2.2-44", hexagonPuzzle, build};

}  // namespace
}  // namespace peakhaven
