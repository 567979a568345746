#pragma once

// The rules of the chest of drawers in the house west of the crossroads: twenty-five drawers in five rows of five,
// numbered from 1 at the top left, row by row. A tap opens or closes one drawer, but the centre drawer is stuck.
// When exactly the drawers of the pattern stand open, the chest is solved: those close by themselves and the centre
// drawer opens.

#include <array>
#include <vector>

namespace peakhaven {

struct ChestOfDrawers {
    static constexpr int count = 25;
    static constexpr int centre = 13;
    // The drawers open in the solution; every other drawer closed, the centre one included.
    static constexpr std::array<int, 9> pattern{4, 7, 8, 9, 16, 19, 21, 23, 25};

    std::array<bool, count> open{};  // [drawer - 1]

    [[nodiscard]] bool isOpen(int drawer) const { return open.at(static_cast<std::size_t>(drawer - 1)); }
    [[nodiscard]] static bool inPattern(int drawer);
    // Opens or closes a drawer; the stuck centre drawer stays shut, and false says so.
    bool toggle(int drawer);
    [[nodiscard]] bool solved() const;
    // The drawers to toggle to reach the pattern, and the open ones, each from the highest number down: the order
    // in which the owl works through them.
    [[nodiscard]] std::vector<int> wrong() const;
    [[nodiscard]] std::vector<int> opened() const;
    // The solution shown: every drawer closed but the centre one.
    void openCentre();
};

}  // namespace peakhaven
