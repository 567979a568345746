// The three pictures above the desk: nineteen tiles of three pictures lie mixed over their frames. Two tiles tapped
// in turn spin into each other's cells; when every tile stands in its own cell the pictures glow, the big one
// lifts away and behind it is the last part of the clue in three parts.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chapters/chapter3/keys.h"
#include "chapters/chapter3/swap_view.h"
#include "chapters/chapter3/three_part_clue.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr int tiles = 19;
constexpr int bigPicture = 9;  // tiles and cells 1 to 9 are the big picture on the right
constexpr double tileSide = 52;
constexpr Point parked{-100, -100};
constexpr Point backHint{40, 280};

// The cells in the board's order: the big picture's 3 by 3, the lower left's 3 by 2, the upper left's 2 by 2, each
// in reading order. The big picture's rows are not evenly spaced.
constexpr std::array<Point, tiles> cells{{
    {268, 105},   {321, 105}, {374, 105},    {268, 156.75}, {321, 156.75},  {374, 156.75}, {268, 209},
    {321, 209},   {374, 209}, {88.5, 196.5}, {141, 196.5},  {193.5, 196.5}, {88.5, 249},   {141, 249},
    {193.5, 249}, {115, 78},  {168, 78},     {115, 131},    {168, 131},
}};
Point cellAt(int slot) { return cells[static_cast<std::size_t>(slot - 1)]; }

// Tile n is the k-th of picture p. The big picture's first two tiles are JPEG pictures, its other seven PNG.
std::string tilePicture(int tile) {
    const int p = tile <= 9 ? 1 : tile <= 15 ? 2 : 3;
    const int k = tile - (p == 1 ? 0 : p == 2 ? 9 : 15);
    const bool cutOut = p == 1 && k >= 3;
    return "images/chapter3/3-20_piece" + std::to_string(p) + "-" + std::to_string(k) + (cutOut ? ".png" : ".jpg");
}

// The draw order: the upper left picture's tiles, the lower left's, then the big one's.
constexpr std::array<int, tiles> tilesDrawn{16, 17, 18, 19, 10, 11, 12, 13, 14, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// A spin: the tile shrinks to a point turning, jumps, and grows turning back.
constexpr Millis shrinkTime = 300, jumpAt = 300, jumpTime = 50, growAt = 400, growTime = 300;
constexpr Millis spinTime = growAt + growTime;
constexpr Millis checkPause = 100;

// The win: the three pictures glow, then the big picture's tiles fade, each at its own pace.
constexpr Millis pictureGlowIn = 800, pictureGlowOut = 500;
constexpr Millis liftAt = 1300;
constexpr std::array<Millis, bigPicture> liftTimes{300, 600, 500, 400, 300, 800, 700, 300, 500};

struct PictureView {
    explicit PictureView(Puzzle& puzzle) : turn(puzzle, SwapPuzzle::pictures()) {}

    SwapTurn turn;
    std::array<Node, tiles + 1> pieces;  // by tile, from 1
    PickGlows glows;
    std::array<Node, 3> pictureGlows;

    SwapBoard& board() { return turn.board(); }
    Animator& animator() { return turn.animator(); }

    void tap(int tile) {
        const int slot = board().slotOf(tile);
        const SwapPick picked = turn.pick(slot);
        if (picked.kind == SwapPick::none) return;
        glows.show(turn, picked, cellAt(slot), [this, picked] { swap(picked); });
    }

    void spin(int tile, Point to) {
        const Node& piece = pieces[tile];
        animator().animate(piece, {.time = shrinkTime, .width = 1, .height = 1, .rotation = 720});
        animator().animate(piece, {.time = jumpTime, .delay = jumpAt, .x = to.x, .y = to.y});
        animator().animate(
            piece, {.time = growTime, .delay = growAt, .width = tileSide, .height = tileSide, .rotation = -720});
    }

    // Tapped twice, a tile stays where it is.
    void swap(SwapPick picked) {
        if (picked.kind == SwapPick::giveUp) {
            turn.open();
            return;
        }
        // The board has swapped them already: each spins into the cell it now holds.
        for (const int slot : {picked.first, picked.second}) spin(board().pieceIn(slot), cellAt(slot));
        turn.later(spinTime + checkPause, [this] { turn.end(); });
    }

    // The owl's moves: every tile spins into the cell the board gives it.
    void spinAll(std::function<void()> done) {
        for (int tile = 1; tile <= tiles; ++tile) spin(tile, cellAt(board().slotOf(tile)));
        turn.later(spinTime, std::move(done));
    }

    // Whatever a pick or a spin was doing ends: every tile rests in its cell, and no glow is lit.
    void stop() {
        turn.stop();
        for (int tile = 1; tile <= tiles; ++tile) {
            animator().cancelFor(pieces[tile]);
            pieces[tile].moveTo(cellAt(board().slotOf(tile))).resize(tileSide, tileSide).setRotation(0);
        }
        glows.putOut(turn);
    }

    void showWin() {
        for (const Node& glow : pictureGlows) {
            animator().animate(glow, {.time = pictureGlowIn, .alpha = 1.0});
            animator().animate(glow, {.time = pictureGlowOut, .delay = pictureGlowIn, .alpha = 0.01});
        }
        for (int tile = 1; tile <= bigPicture; ++tile)
            animator().animate(pieces[tile],
                               {.time = liftTimes[static_cast<std::size_t>(tile - 1)], .delay = liftAt, .alpha = 0.01});
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({firstCluePart, secondCluePart, thirdCluePart});
    puzzle.background("images/chapter3/3-20_background.jpg");
    PictureView& view = puzzle.keep<PictureView>(puzzle);
    const bool solved = puzzle.solved();
    if (solved) view.board().solve();
    for (const int tile : tilesDrawn) {
        view.pieces[tile] =
            puzzle.picture(tilePicture(tile), cellAt(view.board().slotOf(tile)), Size{tileSide, tileSide});
        puzzle.onTap(view.pieces[tile], [&view, tile](Point) { view.tap(tile); });
    }
    view.glows.first = puzzle.picture("images/chapter3/3-20_glow1.png", parked, Size{tileSide, tileSide});
    view.glows.second = puzzle.picture("images/chapter3/3-20_glow2.png", parked, Size{tileSide, tileSide});
    view.pictureGlows = {
        puzzle.picture("images/chapter3/3-20_glow3.png", Point{320.5, 157.5}, Size{156, 156}),
        puzzle.picture("images/chapter3/3-20_glow4.png", Point{141.5, 105}, Size{104, 104}),
        puzzle.picture("images/chapter3/3-20_glow5.png", Point{141.5, 223}, Size{156, 104}),
    };
    for (const Node& glow : {view.glows.first, view.glows.second}) glow.setAlpha(0.01);
    for (const Node& glow : view.pictureGlows) glow.setAlpha(0.01);
    if (solved) {
        // The big picture has been lifted away; should its clue part have been missed, it is given now.
        view.turn.close();
        for (int tile = 1; tile <= bigPicture; ++tile) view.pieces[tile].hide();
        copyCluePart(puzzle, thirdCluePart);
    }
    puzzle.rewards([&puzzle] { copyCluePart(puzzle, thirdCluePart); });
    puzzle.shows([&view] { view.showWin(); });
    puzzle.onStop([&view] { view.stop(); });
    view.turn.answerOwl([&view](std::function<void()> done) { view.spinAll(std::move(done)); });
    puzzle.hints({
        {scenesBut(20), backHint},
    });
}

constexpr PuzzleForm form{
    .instruction = "Tap two pieces to swap until you get the image correct.",
    .solved = deskPicturesSolved,
    .step = {3, 20, "solve puzzle"},
    .back = {.to = "3.3-19", .arrow = BackArrow::sharp},
};

const PuzzleScene scene{"3.3-20", form, build};

}  // namespace
}  // namespace peakhaven
