/*
 * Keeps one occupied flag for each square in play; a jump clears the flag of the square it starts
 * from, so the count falls by one each time.
 */
#include "chapters/chapter2/knight_board.h"

#include <algorithm>
#include <cmath>

namespace peakhaven {

namespace {

constexpr std::array<int, 2> from1{6, 8};
constexpr std::array<int, 2> from6{1, 7};
constexpr std::array<int, 1> from7{6};
constexpr std::array<int, 1> from8{1};

}  // namespace

Point KnightBoard::centreOf(int square) {
    switch (square) {
        case 1:
            return {160, 80};
        case 6:
            return {318, 160};
        case 7:
            return {160, 238};
        case 8:
            return {240, 238};
        default:
            return {};
    }
}

std::span<const int> KnightBoard::targets(int from) {
    switch (from) {
        case 1:
            return from1;
        case 6:
            return from6;
        case 7:
            return from7;
        case 8:
            return from8;
        default:
            return {};
    }
}

std::size_t KnightBoard::index(int square) {
    // A square outside the four gives squares.size(), which holds tests before reading occupied;
    // any other caller must check first.
    return static_cast<std::size_t>(std::ranges::find(squares, square) - squares.begin());
}

bool KnightBoard::holds(int square) const {
    const std::size_t i = index(square);
    return i < squares.size() && occupied[i];
}

bool KnightBoard::jump(int from, int onto) {
    if (!holds(from) || !holds(onto) || std::ranges::find(targets(from), onto) == targets(from).end()) return false;
    // The target's flag stays true and now stands for the knight that jumped. Jumping 7 onto 6, 6
    // onto 1, then 1 onto 8 leaves one.
    occupied[index(from)] = false;
    return true;
}

std::optional<int> KnightBoard::landing(int from, Point at) const {
    for (const int target : targets(from)) {
        const Point c = centreOf(target);
        // From square 1 the reaches of 6 and 8 overlap: at (280, 200) both match, and 6 wins
        // because it is listed first.
        if (holds(target) && std::abs(at.x - c.x) <= reach && std::abs(at.y - c.y) <= reach) return target;
    }
    return std::nullopt;
}

int KnightBoard::left() const { return static_cast<int>(std::ranges::count(occupied, true)); }

void KnightBoard::leaveOnly(int square) {
    // A square outside the four empties the board, and open is then false with 0 left.
    for (std::size_t i = 0; i < squares.size(); ++i) occupied[i] = squares[i] == square;
}

}  // namespace peakhaven
