#pragma once

// The disk-swap board: seven cells in two squares standing on a corner, side by side, sharing the middle cell 4.
// Left square: 1 top, 3 left, 6 bottom, 4 right. Right square: 2 top, 5 right, 7 bottom, 4 left. A disk steps
// along a side of its square into the empty cell, or jumps through cell 4, over whatever stands there, to the
// far corner of the other square. The whites start on the brown (left) side, the browns on the white side.

#include <array>
#include <cstdint>
#include <optional>

namespace peakhaven {

enum class Disk : std::uint8_t { none, white, brown };

struct DiskBoard {
    static constexpr int cells = 7;
    static constexpr int middle = 4;
    std::array<Disk, cells + 1> on{};  // by cell, from 1

    [[nodiscard]] static DiskBoard start();    // whites on 1, 3, 6; browns on 2, 5, 7
    [[nodiscard]] static DiskBoard swapped();  // whites on 2, 5, 7; browns on 1, 3, 6
    [[nodiscard]] int empty() const;
    // Where the disk on `from` may go now: the empty cell, when a step or a jump leads there.
    [[nodiscard]] std::optional<int> target(int from) const;
    // Moves the disk on `from` to its target; false, changing nothing, when it has none.
    bool move(int from);
    [[nodiscard]] bool solved() const { return *this == swapped(); }
    friend bool operator==(const DiskBoard&, const DiskBoard&) = default;
};

}  // namespace peakhaven
