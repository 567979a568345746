#pragma once

// The rules of the snake's crystals: four slots in a row, each crystal put into the first free one when it is used
// there, and then dragged among the slots. A crystal let go on a slot takes it, and whatever stood there goes to
// where the dragged one came from. The eyes light up when yellow, red, green and blue stand in slots 1 to 4.

#include <array>
#include <cstddef>

namespace peakhaven {

struct SnakeEyes {
    enum Crystal : std::size_t { yellow, red, green, blue };
    static constexpr std::size_t crystals = 4;
    static constexpr int slots = 4;
    using Board = std::array<int, crystals>;  // each crystal's slot, 1 to 4; 0 while it is not yet used here

    static constexpr Board solution{1, 2, 3, 4};

    Board slot{};

    // The lowest slot nobody holds; 0 when all are taken.
    [[nodiscard]] int firstFree() const;
    // Puts a crystal not yet used here into the first free slot, and says which (0 when none was free or the
    // crystal was already placed).
    int place(Crystal crystal);
    // A placed crystal let go on `target` (1 to 4): it takes that slot, and a crystal standing there takes its old
    // one. Anything else changes nothing.
    void drop(Crystal crystal, int target);
    [[nodiscard]] bool allPlaced() const;
    [[nodiscard]] bool solved() const { return slot == solution; }
};

}  // namespace peakhaven
