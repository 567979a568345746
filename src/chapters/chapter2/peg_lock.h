#pragma once

// The lock of the chapter's gate: five wooden pegs behind a bar, each standing at one of five notches. A tap below
// the bar's line pushes a peg a notch down, one on or above it a notch up; a peg at either end can only go back.
// The lock opens at one combination.

#include <algorithm>
#include <array>
#include <cstddef>

namespace peakhaven {

struct PegLock {
    static constexpr std::size_t pegs = 5;
    static constexpr int highest = -2, lowest = 2;  // notches, from the top
    static constexpr double line = 158;             // the height of notch 0
    static constexpr std::array<int, pegs> start{0, -2, -2, -2, 0};
    static constexpr std::array<int, pegs> combination{2, 0, 1, -2, 0};
    std::array<int, pegs> position = start;

    void tap(std::size_t peg, double y) {
        int& at = position[peg];
        const bool down = at == highest || (at != lowest && y > line);
        at += down ? 1 : -1;
    }
    [[nodiscard]] bool open() const { return position == combination; }
    // Where a peg's centre stands at a notch: 44 units a notch, the end notches held closer.
    [[nodiscard]] static double height(int notch) { return std::clamp(line + 44.0 * notch, 76.0, 240.0); }
};

}  // namespace peakhaven
