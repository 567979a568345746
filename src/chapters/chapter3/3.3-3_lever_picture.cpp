// The device behind the puzzle door: nine picture tiles about an empty frame and a lever. Its bottom-right tile is
// missing until the one found in the north courtyard is placed. A touch turns a tile a quarter; the lever carries
// all nine into the frame, turning each on the way, and the picture is whole when every tile arrives upright.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "chapters/chapter3/keys.h"
#include "chapters/chapter3/lever_picture.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Flag tilePlaced{"2-3_tilePlaced"};
constexpr std::size_t placedTile = 8;
constexpr Area device{70, 0, 410, 320};
constexpr Millis turnTime = 300;
constexpr Millis leverTime = 200;
constexpr Millis testWait = 300;
constexpr Millis pushTime = 2400;
constexpr std::string_view leverSound = "audio/sounds/spinningTiles.wav";

struct Turn {};
using PathStep = std::variant<Point, Turn>;

struct TilePath {
    Point home;
    Millis step;
    std::vector<PathStep> steps;  // from home into the frame
};

// The tracks the lever carries the tiles along; the two on the left share one, the fourth a step behind the fifth.
const std::array<TilePath, LeverPicture::tiles> paths{{
    {{150, 69}, 300, {Point{191, 69}, Turn{}, Point{192, 115}}},
    {{271, 69}, 300, {Point{227, 69}, Turn{}, Point{226, 115}}},
    {{325, 107}, 300, {Point{324, 69}, Turn{}, Point{297, 69}, Turn{}, Point{297, 115}, Turn{}, Point{260, 115}}},
    {{144, 110},
     200,
     {Point{115, 110}, Turn{}, Point{115, 138}, Turn{}, Point{115, 165}, Turn{}, Point{150, 165}, Turn{},
      Point{150, 148}, Turn{}, Point{192, 148}}},
    {{116, 192},
     200,
     {Point{150, 190}, Turn{}, Point{150, 165}, Turn{}, Point{150, 148}, Turn{}, Point{192, 148}, Turn{},
      Point{226, 148}}},
    {{322, 172}, 300, {Point{323, 132}, Turn{}, Point{290, 132}, Turn{}, Point{290, 148}, Turn{}, Point{260, 148}}},
    {{152, 235}, 300, {Point{193, 236}, Turn{}, Point{192, 182}}},
    {{251, 234}, 300, {Point{227, 233}, Turn{}, Point{226, 182}}},
    {{322, 232}, 300, {Point{323, 203}, Turn{}, Point{290, 203}, Turn{}, Point{290, 182}, Turn{}, Point{260, 183}}},
}};

// The way back is the way in reversed, to the tile's home. The shared left track lets the fifth tile go first.
std::vector<PathStep> wayBack(const TilePath& path) {
    std::vector<PathStep> back;
    for (std::size_t i = path.steps.size() - 1; i-- > 0;) back.push_back(path.steps[i]);
    back.emplace_back(path.home);
    return back;
}

std::vector<Millis> pushStarts(std::size_t tile, std::size_t count, Millis step) {
    std::vector<Millis> starts;
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<Millis>(i);
        if (tile == 3)
            starts.push_back(i < 3 ? index * step : (index + 1) * step);
        else if (tile == 4)
            starts.push_back(3 * step + index * step);
        else
            starts.push_back(index * step);
    }
    return starts;
}

struct LeverView {
    Puzzle& puzzle;
    LeverPicture board;
    std::array<Node, LeverPicture::tiles> tiles;
    std::array<int, LeverPicture::tiles> angle{};  // each tile's resting angle at home, in degrees
    Node leverUp, leverDown, whole;
    bool down = false;
    bool tileBusy = false;
    bool leverBusy = false;
    bool pullWaiting = false;  // a pull that came during a turn, run when it ends
    std::vector<TimerId> timers;

    Animator& animator() { return puzzle.world().shell.engine.animator; }

    // Runs a path from where the tile is: moves and turns, the k-th turn to `from` + `turn` * k.
    void run(std::size_t tile, const std::vector<PathStep>& steps, const std::vector<Millis>& starts, Millis step,
             int from, int turn, std::function<void()> then = {}) {
        int turns = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Tween tween{.time = step, .delay = starts[i]};
            if (const auto* point = std::get_if<Point>(&steps[i])) {
                tween.x = point->x;
                tween.y = point->y;
            } else {
                tween.rotation = from + turn * ++turns;
            }
            if (i + 1 == steps.size()) tween.onComplete = then;
            animator().animate(tiles[tile], tween);
        }
    }

    void turnTile(std::size_t tile) {
        if (tileBusy) return;
        tileBusy = true;
        if (angle[tile] == 360) {
            angle[tile] = 0;
            tiles[tile].setRotation(0);
        }
        angle[tile] += 90;
        board.turn(tile);
        animator().animate(tiles[tile], {.time = turnTime, .rotation = angle[tile], .onComplete = [this] {
                                             tileBusy = false;
                                             if (pullWaiting) pull();
                                         }});
    }

    void touchLever() {
        puzzle.sound(leverSound);
        if (leverBusy) return;
        if (down) {
            pushUp({});
        } else if (tileBusy) {
            pullWaiting = true;
        } else {
            pull();
        }
    }

    void throwLever(bool toDown) {
        down = toDown;
        Node from = toDown ? leverUp : leverDown;
        Node to = toDown ? leverDown : leverUp;
        from.hide();
        animator().animate(from, {.time = leverTime, .alpha = 0.01});
        to.setAlpha(0.01).show();
        animator().animate(to, {.time = leverTime, .alpha = 1.0});
    }

    void pull() {
        pullWaiting = false;
        tileBusy = leverBusy = true;
        throwLever(true);
        for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile) {
            const TilePath& path = paths[tile];
            std::vector<Millis> starts;
            for (std::size_t i = 0; i < path.steps.size(); ++i) starts.push_back(static_cast<Millis>(i) * path.step);
            run(tile, path.steps, starts, path.step, angle[tile], 90,
                tile == 3 ? [this] { test(); } : std::function<void()>{});
        }
    }

    void test() {
        if (board.whole()) {
            puzzle.win(testWait);
            return;
        }
        timers.push_back(puzzle.after(testWait, [this] { leverBusy = false; }));
    }

    void pushUp(std::function<void()> done) {
        tileBusy = leverBusy = true;
        throwLever(false);
        for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile) {
            const TilePath& path = paths[tile];
            const std::vector<PathStep> back = wayBack(path);
            const int pulled = angle[tile] + 90 * LeverPicture::pullQuarters[tile];
            run(tile, back, pushStarts(tile, back.size(), path.step), path.step, pulled, -90);
        }
        timers.push_back(puzzle.after(pushTime, [this, done] {
            tileBusy = leverBusy = false;
            if (done) done();
        }));
    }

    // What a finger or a move is doing ends, and every tile rests where that move would have left it.
    void stop() {
        for (const Node& tile : tiles) animator().cancelFor(tile);
        animator().cancelFor(leverUp);
        animator().cancelFor(leverDown);
        for (const TimerId timer : timers) puzzle.cancel(timer);
        timers.clear();
        pullWaiting = false;
        leverUp.setAlpha(1).setVisible(!down);
        leverDown.setAlpha(1).setVisible(down);
        for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile) {
            const TilePath& path = paths[tile];
            tiles[tile].moveTo(down ? std::get<Point>(path.steps.back()) : path.home);
            tiles[tile].setRotation(angle[tile] + (down ? 90 * LeverPicture::pullQuarters[tile] : 0));
        }
        tileBusy = down;
        leverBusy = false;
    }

    // The owl's solve: each tile turned to its upright angle, then carried in with every step as long.
    void solve(std::function<void()> done) {
        leverBusy = true;
        leverUp.hide();
        leverDown.setAlpha(1).show();
        down = true;
        puzzle.sound(leverSound);
        const std::array<int, LeverPicture::tiles> quarters = LeverPicture::solution();
        for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile) {
            const TilePath& path = paths[tile];
            const int upright = 90 * quarters[tile];
            const Millis first = upright == 0 ? 0 : turnTime;
            if (first > 0) animator().animate(tiles[tile], {.time = turnTime, .rotation = upright});
            std::vector<Millis> starts;
            for (std::size_t i = 0; i < path.steps.size(); ++i)
                starts.push_back(first + static_cast<Millis>(i) * turnTime);
            run(tile, path.steps, starts, turnTime, upright, 90,
                tile == 3 ? [this, done] { timers.push_back(puzzle.after(testWait, done)); } : std::function<void()>{});
        }
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({tilePlaced});
    puzzle.background("images/chapter3/3-3_background.jpg");
    LeverView& view = puzzle.keep<LeverView>(LeverView{.puzzle = puzzle});
    view.whole = puzzle.picture("images/chapter3/3-3_whole.jpg", Point{226, 148}, Size{102, 102});
    view.whole.setAlpha(0.01);
    view.leverUp = puzzle.picture("images/chapter3/3-3_lever-up.png", Point{384, 95}, Size{44, 122});
    view.leverDown = puzzle.picture("images/chapter3/3-3_lever-down.png", Point{384, 213}, Size{44, 122});
    view.leverDown.setAlpha(0.01).hide();
    for (const Node& lever : {view.leverUp, view.leverDown})
        puzzle.onTouch(lever, [&view](Phase, Point) { view.touchLever(); });
    for (std::size_t tile = 0; tile < LeverPicture::tiles; ++tile) {
        view.tiles[tile] = puzzle.picture("images/chapter3/3-3_piece-" + std::to_string(tile + 1) + ".jpg",
                                          paths[tile].home, Size{34, 34});
        puzzle.onTouch(view.tiles[tile], [&view, tile](Phase, Point) { view.turnTile(tile); });
    }
    const bool placed = puzzle.is(tilePlaced);
    view.tiles[placedTile].setVisible(placed);
    // Until the missing tile is on the device, the lever is stuck and nothing on it moves.
    Node placing = puzzle.area(device);
    placing.setHitTestable(!placed);
    puzzle.onTap(placing, [&puzzle, &view, placing](Point) {
        if (puzzle.holding("puzzle tile")) {
            puzzle.take("puzzle tile");
            puzzle.set(tilePlaced, 1);
            puzzle.done({3, 3, "use tile"});
            view.tiles[placedTile].show();
            placing.setHitTestable(false);
            puzzle.say("The puzzle tile you found fits nicely onto the device.", Text::cyan);
            puzzle.setPlayable(true);
        } else if (!puzzle.emptyHanded()) {
            puzzle.refuse();
        } else {
            puzzle.say("You try the lever, but it's stuck. It looks like the piece on the bottom right is missing.",
                       Text::green);
        }
    });
    puzzle.onTouch(placing, [](Phase, Point) {});  // after the tap: lying over the tiles and lever, it keeps theirs
    puzzle.setPlayable(placed);
    puzzle.rewards([&puzzle] { puzzle.sound("audio/sounds/OPENDOOR.WAV"); });
    puzzle.shows([&puzzle, &view] {
        for (const Node& tile : view.tiles) puzzle.fadeOut(tile, 300);
        puzzle.fadeIn(view.whole, 400, 0, [&puzzle] {
            foregroundarrowpressed(puzzle.world(), ArrowStyle::sharp, ArrowDirection::down);
            puzzle.go("3.3-2");
        });
    });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.solve(std::move(done)); });
    puzzle.onReset([&view, &puzzle](std::function<void()> done) {
        if (!view.down) {
            done();
            return;
        }
        puzzle.sound(leverSound);
        view.pushUp(std::move(done));
    });
    puzzle.hints({
        {scenesBut(3), Point{40, 280}},
        {step(3, "use tile"), Point{320, 230}, withBackpack},
    });
}

constexpr PuzzleForm form{
    .instruction = "Rotate the pieces, then pull the lever to form a completed image.",
    .solved = leverPictureSolved,
    .step = {3, 3, "solve puzzle"},
    .back = {.to = "3.3-2", .walk = Walk::outdoors, .arrow = BackArrow::sharp},
};

const PuzzleScene scene{"3.3-3", form, build};

}  // namespace
}  // namespace peakhaven
