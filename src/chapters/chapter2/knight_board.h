#pragma once

// The knights on the wall safe: four knights on four squares of a board of three by three, numbered 1 to 9 row by
// row from the top left. A knight may jump a knight's move onto a square that holds another knight; it vanishes
// there, and its own square is left empty. The safe opens when one knight is left.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "engine/geometry.h"

namespace peakhaven {

struct KnightBoard {
    static constexpr std::array<int, 4> squares{1, 6, 7, 8};  // the squares that take part
    static constexpr double reach = 50;  // how near a target's centre a knight must be let go, on each axis

    std::array<bool, squares.size()> occupied{true, true, true, true};

    [[nodiscard]] static Point centreOf(int square);
    // The squares a knight on `from` may jump onto, in the order a release tries them.
    [[nodiscard]] static std::span<const int> targets(int from);

    [[nodiscard]] bool holds(int square) const;
    // False, and nothing changes, unless both squares hold a knight and `onto` is a knight's move from `from`.
    bool jump(int from, int onto);
    // Where a knight from `from` let go with its centre at `at` lands: the first target it may jump onto within
    // reach, or none.
    [[nodiscard]] std::optional<int> landing(int from, Point at) const;
    [[nodiscard]] int left() const;
    [[nodiscard]] bool open() const { return left() == 1; }
    void leaveOnly(int square);

private:
    static std::size_t index(int square);
};

}  // namespace peakhaven
