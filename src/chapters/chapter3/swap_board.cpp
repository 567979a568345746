/*
 * Holds the layouts and winning tests of the three swap puzzles, and the board that plays any of
 * them. A board keeps a pointer to its puzzle and changes just its own piece table and mark;
 * whether it is solved is worked out afresh through the puzzle's test function. For the pipes that
 * test walks the lava out from the source and looks at the four corner cells.
 */
#include "chapters/chapter3/swap_board.h"

#include <algorithm>
#include <cstddef>

namespace peakhaven {
namespace {

using Table = SwapPuzzle::Table;

// Entry 0 stays 0 and stands for no slot or piece, as in all these tables.
Table counting(int slots) {
    Table table{};
    for (int i = 1; i <= slots; ++i) table[i] = i;
    return table;
}

bool everyPieceHome(const SwapBoard& board) {
    for (int slot = 1; slot <= board.puzzle().slots; ++slot)
        if (board.pieceIn(slot) != slot) return false;
    return true;
}

bool wedgesInOrder(const SwapBoard& board) {
    const int n = board.puzzle().slots;
    // Piece 1 sets the rotation for the rest. With piece 1 in slot 4 the shift is 3, so piece 8
    // must stand in slot (7 + 3) % 10 + 1 = 1.
    const int shift = board.slotOf(1) - 1;
    for (int piece = 1; piece <= n; ++piece)
        if (board.slotOf(piece) != (piece - 1 + shift) % n + 1) return false;
    return true;
}

bool lavaAtAllOrbs(const SwapBoard& board) { return LavaFlow::of(board).allOrbs(); }

// Pipe openings as sides.
enum Side : std::uint8_t { top = 1, right = 2, bottom = 4, left = 8 };
// Indexed by a piece's kind. A pipe has exactly two openings; kind 6, the source, has none.
constexpr std::array<int, 7> openings{
    left | right, top | bottom, top | right, right | bottom, left | bottom, left | top, 0};
constexpr int side = 5;
constexpr int source = 13;

Side opposite(int s) {
    switch (s) {
        case top:
            return bottom;
        case bottom:
            return top;
        case left:
            return right;
        default:
            return left;
    }
}

}  // namespace

const SwapPuzzle& SwapPuzzle::wedges() {
    // One shared instance, since boards keep its address and compare by it.
    static const SwapPuzzle puzzle{
        .slots = 10,
        .fixed = 0,
        .start = {0, 6, 1, 3, 9, 5, 2, 7, 4, 8, 10},
        .kind = counting(10),
        .solution = counting(10),
        .right = wedgesInOrder,
    };
    return puzzle;
}

const SwapPuzzle& SwapPuzzle::pictures() {
    static const SwapPuzzle puzzle{
        .slots = 19,
        .fixed = 0,
        .start = {0, 2, 19, 3, 4, 17, 14, 16, 8, 11, 15, 9, 12, 1, 6, 10, 18, 5, 7, 13},
        .kind = counting(19),
        .solution = counting(19),
        .right = everyPieceHome,
    };
    return puzzle;
}

const SwapPuzzle& SwapPuzzle::lava() {
    static const SwapPuzzle puzzle{
        .slots = 25,
        .fixed = source,
        .start = counting(25),
        .kind = {0, 0, 3, 1, 4, 0,  //
                 1, 0, 0, 1, 0,     //
                 1, 2, 6, 1, 0,     //
                 3, 0, 0, 4, 0,     //
                 0, 0, 5, 2, 5},
        .solution = {0, 0, 0, 4, 3, 5,  //
                     0, 0, 1, 1, 0,     //
                     3, 0, 6, 5, 0,     //
                     1, 0, 2, 4, 0,     //
                     1, 0, 1, 2, 0},
        .right = lavaAtAllOrbs,
    };
    return puzzle;
}

SwapBoard::SwapBoard(const SwapPuzzle& puzzle) : puzzle_(&puzzle) { reset(); }

SwapPick SwapBoard::pick(int slot) {
    // With no fixed slot the field is 0, which the range test has already turned away.
    if (slot < 1 || slot > puzzle_->slots || slot == puzzle_->fixed || solved()) return {};
    if (marked_ == 0) {
        marked_ = slot;
        return {SwapPick::mark, slot, 0};
    }
    const int first = marked_;
    // The mark is cleared before the outcome is known, because giving up and swapping both end the
    // pair.
    marked_ = 0;
    if (first == slot) return {SwapPick::giveUp, slot, 0};
    std::swap(pieceIn_[first], pieceIn_[slot]);
    return {SwapPick::swap, first, slot};
}

void SwapBoard::reset() {
    pieceIn_ = puzzle_->start;
    marked_ = 0;
}

// Kinds must occur equally often among the pieces and in the solution, or a slot would find no
// match and keep its old piece. On the lava board slots 1 and 2 both want kind 0 and get pieces 1
// and 5.
void SwapBoard::solve() {
    // Each slot takes the lowest-numbered piece of the kind wanted there that no slot has taken yet.
    std::array<bool, SwapPuzzle::mostSlots + 1> used{};
    for (int slot = 1; slot <= puzzle_->slots; ++slot) {
        for (int piece = 1; piece <= puzzle_->slots; ++piece) {
            if (!used[piece] && puzzle_->kind[piece] == puzzle_->solution[slot]) {
                used[piece] = true;
                pieceIn_[slot] = piece;
                break;
            }
        }
    }
    marked_ = 0;
}

int SwapBoard::slotOf(int piece) const {
    for (int slot = 1; slot <= puzzle_->slots; ++slot)
        if (pieceIn_[slot] == piece) return slot;
    // No slot holds the piece.
    return 0;
}

LavaFlow LavaFlow::of(const SwapBoard& pipes) {
    LavaFlow flow;
    flow.lit[source] = true;
    struct Walk {
        int row, column, enteringBy;
    };
    // The walks start beside the source, as its own piece has no openings to follow. For the same
    // reason a pipe that leads back to the source ends the walk there instead of circling.
    const Walk walks[] = {{2, 3, bottom}, {4, 3, top}, {3, 4, left}, {3, 2, right}};
    for (Walk walk : walks) {
        while (walk.row >= 1 && walk.row <= side && walk.column >= 1 && walk.column <= side) {
            const int cell = side * (walk.row - 1) + walk.column;
            const int open = openings[static_cast<std::size_t>(pipes.kindIn(cell))];
            if ((open & walk.enteringBy) == 0) break;
            flow.lit[cell] = true;
            // With two openings per pipe, removing the one entered by leaves a single side, so the
            // comparisons below can test for equality.
            const int leaving = open & ~walk.enteringBy;
            walk.row += leaving == top ? -1 : leaving == bottom ? 1 : 0;
            walk.column += leaving == left ? -1 : leaving == right ? 1 : 0;
            // Leaving by the top means entering the next cell by its bottom.
            walk.enteringBy = opposite(leaving);
        }
    }
    // Being lit is not enough: the corner's pipe must also open towards its orb. That side faces
    // off the board, so lava cannot have come in by it.
    const auto leaves = [&](int cell, int s) {
        return flow.lit[cell] && (openings[static_cast<std::size_t>(pipes.kindIn(cell))] & s) != 0;
    };
    // The order must match the Orb enum, clockwise from the top left.
    flow.orbs = {leaves(1, left), leaves(5, top), leaves(25, right), leaves(21, bottom)};
    return flow;
}

}  // namespace peakhaven
