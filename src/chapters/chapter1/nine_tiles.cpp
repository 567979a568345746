/*
 * Keeps the board as the tile on each cell. A knob cycles four entries of that array, and the
 * solved test reads only the numerals, so arrangements other than solution() can pass as well.
 */
#include "chapters/chapter1/nine_tiles.h"

namespace peakhaven {

NineTiles NineTiles::start() {
    NineTiles board;
    for (int cell = 1; cell <= cells; ++cell) board.tileOn[cell] = cell;
    return board;
}

NineTiles NineTiles::solution() {
    NineTiles board;
    board.tileOn = {0, 1, 5, 9, 4, 8, 2, 7, 3, 6};
    return board;
}

void NineTiles::turn(int knob) {
    if (knob < 1 || knob > knobs) return;
    const auto& cycle = cycles[knob];
    // The last tile is saved before the shift overwrites it. From the start, knob 1 leaves tiles
    // 4, 1, 2, 5 on cells 1, 2, 5, 4.
    const int last = tileOn[cycle[3]];
    for (int i = 3; i > 0; --i) tileOn[cycle[i]] = tileOn[cycle[i - 1]];
    tileOn[cycle[0]] = last;
}

int NineTiles::cellOf(int tile) const {
    for (int cell = 1; cell <= cells; ++cell) {
        if (tileOn[cell] == tile) return cell;
    }
    return 0;
}

int NineTiles::row(int r) const { return value(3 * r - 2) + value(3 * r - 1) + value(3 * r); }
int NineTiles::column(int c) const { return value(c) + value(c + 3) + value(c + 6); }

bool NineTiles::solved() const {
    for (int line = 1; line <= 3; ++line) {
        if (row(line) != goal || column(line) != goal) return false;
    }
    return true;
}

}  // namespace peakhaven
