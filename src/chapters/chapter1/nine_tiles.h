#pragma once

// The nine-tile sum board: nine tiles of the numerals I, II and III, three of each, in three rows of three cells
// (1, 2, 3 the top row, from the left). A knob on an inner corner turns the four tiles around it one cell
// clockwise. The board is solved when every row and every column adds up to six.

#include <array>

namespace peakhaven {

struct NineTiles {
    static constexpr int cells = 9;
    static constexpr int knobs = 4;
    static constexpr int goal = 6;
    // Each knob's cells in clockwise order: the tile on one cell moves to the next.
    static constexpr std::array<std::array<int, 4>, knobs + 1> cycles{{
        {},
        {1, 2, 5, 4},
        {2, 3, 6, 5},
        {4, 5, 8, 7},
        {5, 6, 9, 8},
    }};

    std::array<int, cells + 1> tileOn{};  // by cell, from 1: the tile standing there, named after its start cell

    [[nodiscard]] static NineTiles start();     // tile n on cell n: I I I / II II II / III III III
    [[nodiscard]] static NineTiles solution();  // the owl's: I II III / II III I / III I II
    [[nodiscard]] static constexpr int valueOf(int tile) { return (tile + 2) / 3; }

    void turn(int knob);
    [[nodiscard]] int value(int cell) const { return valueOf(tileOn[cell]); }
    [[nodiscard]] int cellOf(int tile) const;
    [[nodiscard]] int row(int r) const;  // rows and columns from 1
    [[nodiscard]] int column(int c) const;
    [[nodiscard]] bool solved() const;
};

}  // namespace peakhaven
