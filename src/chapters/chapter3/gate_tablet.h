#pragma once

// The rules of the gate's tablet: three god figures of three parts each, every part showing one of four variants.
// A touch turns one part on to its next variant, the fourth back to the first; the tablet is solved when every
// part shows its first.

#include <array>
#include <cstddef>

namespace peakhaven {

struct GateTablet {
    static constexpr std::size_t figures = 3;  // left, centre, right
    static constexpr std::size_t rows = 3;     // top, middle, bottom
    static constexpr int variants = 4;
    using Board = std::array<std::array<int, rows>, figures>;  // [figure][row], 1 to 4

    static constexpr Board start{{{2, 3, 3}, {4, 2, 1}, {1, 3, 4}}};
    static constexpr Board solution{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};

    Board variant = start;

    void turn(std::size_t figure, std::size_t row);
    [[nodiscard]] bool solved() const { return variant == solution; }
};

}  // namespace peakhaven
