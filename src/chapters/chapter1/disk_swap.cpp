/*
 * Keeps the rules of a seven-cell board with three white disks, three brown ones and a free cell,
 * the only place a disk may move to. A table lists the cells in reach of each cell; target looks
 * for the free cell there, and move acts on its answer, leaving the board unchanged when there is
 * none.
 */
#include "chapters/chapter1/disk_swap.h"

#include <algorithm>

namespace peakhaven {

namespace {

// The cells a disk on each cell may reach: the sides of its squares, and the jumps through the middle.
constexpr std::array<std::array<int, 4>, DiskBoard::cells + 1> reach{{
    {},
    {3, 4, 7},
    {4, 5, 6},
    {1, 6},
    {1, 2, 6, 7},
    {2, 7},
    {3, 4, 2},
    {4, 5, 1},
}};

DiskBoard layout(std::initializer_list<int> whites, std::initializer_list<int> browns) {
    DiskBoard board;
    for (int cell : whites) board.on[cell] = Disk::white;
    for (int cell : browns) board.on[cell] = Disk::brown;
    return board;
}

}  // namespace

DiskBoard DiskBoard::start() { return layout({1, 3, 6}, {2, 5, 7}); }
DiskBoard DiskBoard::swapped() { return layout({2, 5, 7}, {1, 3, 6}); }

int DiskBoard::empty() const {
    for (int cell = 1; cell <= cells; ++cell) {
        if (on[cell] == Disk::none) return cell;
    }
    return 0;
}

std::optional<int> DiskBoard::target(int from) const {
    if (from < 1 || from > cells || on[from] == Disk::none) return std::nullopt;
    const int free = empty();
    const auto& reachable = reach[from];
    // Rows with fewer than four cells are filled up with 0, which is also what empty returns for a
    // full board; without the second test that 0 would pass as a target.
    if (std::ranges::find(reachable, free) == reachable.end() || free == 0) return std::nullopt;
    return free;
}

bool DiskBoard::move(int from) {
    const std::optional<int> to = target(from);
    if (!to) return false;
    on[*to] = on[from];
    on[from] = Disk::none;
    return true;
}

}  // namespace peakhaven
