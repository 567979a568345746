// The nine tiles behind the paintings of the living room: turn them with the four knobs until every row and every
// column adds up to six, and the board clears away from the box that holds the wood piece.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chapters/chapter1/keys.h"
#include "chapters/chapter1/nine_tiles.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// A NineTiles board holds the state, and TileView turns it into pictures. Pressing a knob turns
// the board and slides the tiles; letting go redraws the changed sums and then tests for the win.
// The win show clears the board away and only then makes the box ready to be tapped. The owl's
// solve and reset replace the whole board, after stop has dropped whatever a knob left pending.
// Two flags outlast the scene: the solved puzzle and the emptied box.
constexpr PuzzleForm form{
    .instruction = "Rotate the nine inner tiles so that each row and column add up to six.",
    .solved = tilePuzzleSolved,
    .step = {1, 17, "solve puzzle"},
    .back = {.to = "1.1-17", .arrow = BackArrow::sharpLarge},
};
constexpr Step getWood{1, 18, "get wood"};

constexpr Point middle{240, 190};  // the board's middle cell
constexpr double pitch = 70;
constexpr Size tileSize{70, 70};
constexpr Point bottomRight{middle.x + 1.5 * pitch, middle.y + 1.5 * pitch};
constexpr double rowSumsX = middle.x + 1.5 * pitch + 38;     // right of the board, level with the rows
constexpr double columnSumsY = middle.y - 1.5 * pitch - 38;  // above the board, over the columns
constexpr Area box{170, 115, 140, 150};

// Cells count from 1, row by row from the top left. Cell 6 has column offset 5 % 3 - 1 = 1 and row
// offset 5 / 3 - 1 = 0, which puts it at (310, 190).
constexpr Point cellCentre(int cell) {
    return {middle.x + pitch * ((cell - 1) % 3 - 1), middle.y + pitch * ((cell - 1) / 3 - 1)};
}

// The sums, rows 1 to 3 and then columns 1 to 3, and the lines a knob's turn changes.
constexpr int lines = 6;
constexpr Point sumCentre(int line) {
    return line < 3 ? Point{rowSumsX, cellCentre(3 * line + 1).y} : Point{cellCentre(line - 2).x, columnSumsY};
}
constexpr std::array<int, 4> linesOf(int knob) {
    const int row = (knob - 1) / 2, column = (knob - 1) % 2;
    return {row, row + 1, 3 + column, 4 + column};
}

std::string sumPicture(int sum) {
    if (sum == NineTiles::goal) return "images/chapter1/1-18_side_6_glow.png";
    return "images/chapter1/1-18_side_" + std::to_string(sum) + ".jpg";
}

// The picture follows the tile's value, not its number, so tiles of equal value look alike.
std::string tilePicture(int tile) {
    return "images/chapter1/1-18_roman" + std::to_string(NineTiles::valueOf(tile)) + ".jpg";
}

// Lives as long as the puzzle keeps it, because the callbacks set in build hold references to it.
// Tiles and knobs are indexed from 1, leaving slot 0 an empty Node, while sums are indexed from 0.
struct TileView {
    explicit TileView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    NineTiles board = NineTiles::start();
    std::array<Node, NineTiles::cells + 1> tiles;  // by tile
    std::array<Node, NineTiles::knobs + 1> knobs;
    std::array<Node, lines> sums;
    Node boxPicture;
    std::optional<int> turning;  // the knob whose touch is down
    bool busy = false;           // from a knob's release until its win test
    bool boxReady = false;
    std::vector<TimerId> pending;

    Animator& animator() { return puzzle.world().shell.engine.animator; }

    int sumOf(int line) const { return line < 3 ? board.row(line + 1) : board.column(line - 2); }

    void drawSum(int line) {
        sums[line].remove();
        sums[line] = puzzle.picture(sumPicture(sumOf(line)), sumCentre(line), {56, 56});
    }

    void drawSums() {
        for (int line = 0; line < lines; ++line) drawSum(line);
    }

    // The board must already hold the new order, since the targets are read from it. Cancelling
    // first keeps an unfinished slide from pulling against the new one. The tiles share one
    // duration, so done hangs on the last tile alone and runs once.
    void slideTiles(Millis time, std::function<void()> done = {}) {
        for (int tile = 1; tile <= NineTiles::cells; ++tile) {
            const Point to = cellCentre(board.cellOf(tile));
            animator().cancelFor(tiles[tile]);
            animator().animate(tiles[tile], {.time = time,
                                             .x = to.x,
                                             .y = to.y,
                                             .onComplete = tile == NineTiles::cells ? done : std::function<void()>{}});
        }
    }

    // Refused while another knob is held or a release is still being settled, so one turn is
    // handled at a time. The four sums vanish on the press because they no longer match the board.
    void turn(int knob, const TouchEvent& touch) {
        if (puzzle.solved() || busy || turning) return;
        puzzle.sound("audio/sounds/woodSlide.wav");
        for (int line : linesOf(knob)) sums[line].remove();
        board.turn(knob);
        slideTiles(100);
        // The knob keeps the touch, so that a finger let go off it still ends the turn.
        puzzle.world().shell.engine.input.setFocus(knobs[knob], touch.finger);
        turning = knob;
    }

    // A press that turn refused leaves turning empty or set to another knob, so its release falls
    // out here. Otherwise the sums return after 150 ms and the win test follows at 200, letting
    // the player see the final sums first. Until then busy blocks new turns.
    void release(int knob, const TouchEvent& touch) {
        if (turning != knob) return;
        puzzle.world().shell.engine.input.releaseFocus(touch.finger);
        turning.reset();
        busy = true;
        pending.push_back(puzzle.after(150, [this, knob] {
            for (int line : linesOf(knob)) drawSum(line);
        }));
        pending.push_back(puzzle.after(200, [this] {
            busy = false;
            if (board.solved()) puzzle.win();
        }));
    }

    // A turn under way when the owl moves the tiles: its sums are drawn anew by the owl's move.
    void stop() {
        // Without this, a win test left from a release could run against the board the owl has
        // just put in place.
        for (TimerId timer : pending) puzzle.cancel(timer);
        pending.clear();
        turning.reset();
        busy = false;
    }

    // The sums gather at the top right corner and shrink there. The tiles drop to the bottom row
    // from 500 to 1200 ms, slide to the right column until 1900 and shrink into the corner at
    // (345, 295) by 2200, when the last one makes the box ready.
    void clearAway() {
        for (int knob = 1; knob <= NineTiles::knobs; ++knob) {
            animator().animate(knobs[knob],
                               {.time = 500, .width = 1.0, .height = 1.0, .alpha = 0.01, .onComplete = [this, knob] {
                                    if (knob == NineTiles::knobs) removeKnobs();
                                }});
        }
        const Point corner{rowSumsX, columnSumsY};
        for (Node sum : sums) {
            animator().animate(sum, {.time = 700, .x = corner.x, .y = corner.y});
            animator().animate(sum, {.time = 300, .delay = 700, .width = 1.0, .height = 1.0, .alpha = 0.01});
        }
        for (int tile = 1; tile <= NineTiles::cells; ++tile) {
            animator().animate(tiles[tile], {.time = 700, .delay = 500, .y = cellCentre(7).y});
            animator().animate(tiles[tile], {.time = 700, .delay = 1200, .x = cellCentre(9).x});
            animator().animate(tiles[tile], {.time = 300,
                                             .delay = 1900,
                                             .x = bottomRight.x,
                                             .y = bottomRight.y,
                                             .width = 1.0,
                                             .height = 1.0,
                                             .alpha = 0.01,
                                             .onComplete = tile == NineTiles::cells
                                                               ? std::function<void()>{[this] { boxReady = true; }}
                                                               : std::function<void()>{}});
        }
    }

    void removeKnobs() {
        for (Node& knob : knobs) {
            knob.remove();
            knob = {};
        }
    }

    // Taps do nothing until the board is gone, and nothing again once the wood is taken, which the
    // flag remembers across visits.
    void takeBox() {
        if (!boxReady || puzzle.is(woodBoxEmpty)) return;
        boxReady = false;
        boxPicture.hide();
        puzzle.done(getWood);
        puzzle.set(woodBoxEmpty, 1);
        puzzle.give("wood piece");
        puzzle.say("You found a broken carved piece of wood.");
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({woodBoxEmpty});
    TileView& view = puzzle.keep<TileView>(puzzle);
    puzzle.background("images/chapter1/1-18.jpg");
    view.boxPicture = puzzle.picture("images/chapter1/1-18b.jpg", box);
    puzzle.onTap(view.boxPicture, [&view](Point) { view.takeBox(); });
    for (int tile = 1; tile <= NineTiles::cells; ++tile) {
        view.tiles[tile] = puzzle.picture(tilePicture(tile), cellCentre(view.board.cellOf(tile)), tileSize);
    }
    for (int knob = 1; knob <= NineTiles::knobs; ++knob) {
        const auto& cells = NineTiles::cycles[knob];
        // The knob stands where four cells meet: midway between the first and second cells of its
        // cycle across, and the first and fourth down. With cells 1, 2 and 4 in those places it is
        // at (205, 155).
        const Point corner{(cellCentre(cells[0]).x + cellCentre(cells[1]).x) / 2,
                           (cellCentre(cells[0]).y + cellCentre(cells[3]).y) / 2};
        view.knobs[knob] = puzzle.picture("images/chapter1/1-18_rotate.png", corner, {50, 50});
        view.knobs[knob].onTouch([&view, knob](Node, const TouchEvent& touch) {
            if (touch.phase == Phase::began) view.turn(knob, touch);
            if (touch.phase == Phase::ended || touch.phase == Phase::cancelled) view.release(knob, touch);
            return true;
        });
    }

    if (puzzle.solved()) {
        for (Node tile : view.tiles) tile.hide();
        view.removeKnobs();
        view.boxPicture.setVisible(!puzzle.is(woodBoxEmpty));
        // The show that normally sets this belongs to the win, so a return visit sets it here;
        // otherwise wood left behind could not be taken.
        view.boxReady = true;
    } else {
        puzzle.after(100, [&view] { view.drawSums(); });
    }

    puzzle.shows([&view] { view.clearAway(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.board = NineTiles::solution();
        view.drawSums();
        view.slideTiles(500, std::move(done));
    });
    // The sums wait 600 ms, until the 500 ms slide is over. The timer joins pending so that stop
    // can cancel it.
    puzzle.onReset([&view, &puzzle](std::function<void()> done) {
        view.board = NineTiles::start();
        view.slideTiles(500);
        view.pending.push_back(puzzle.after(600, [&view, done = std::move(done)] {
            view.drawSums();
            done();
        }));
    });
    const Area back = puzzle.backArrow();
    puzzle.hints({
        {scene(17), std::nullopt},
        {step(18, getWood.detail), box},
        {scenesUpTo(16), back},
        {scenesFrom(19), back},
    });
}

const PuzzleScene scene{"1.1-18", form, build};

}  // namespace
}  // namespace peakhaven
