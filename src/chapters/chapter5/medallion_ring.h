#pragma once

// The rules of the ring of eight slots in the throne room's inner chamber. Each god's medallion belongs in one
// slot. A medallion let go within reach of a free slot stands in it; in its own slot it locks at the next lock
// check and cannot be taken out again; in another slot it can be taken back to its place on the floor. The ring is
// solved when every medallion stands in its own slot.

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace peakhaven {

struct MedallionRing {
    static constexpr int count = 8;  // medallions and slots, numbered from 1; medallion n belongs in slot n
    static constexpr double reach = 20;
    static constexpr double grabShift = 47;  // a grabbed medallion is lifted this far left of where it lay

    // Where each medallion lies on the floor, and where a medallion stands in each slot.
    static constexpr std::array<Point, count> homes{
        {{430, 60}, {430, 120}, {430, 180}, {430, 240}, {50, 60}, {50, 120}, {50, 180}, {50, 240}}};
    static constexpr std::array<Point, count> snaps{
        {{241, 59}, {312, 88}, {341, 160}, {312, 229}, {241, 261}, {168, 230}, {139, 160}, {170, 89}}};

    enum class Drop { missed, taken, placed };  // out of reach, onto an occupied slot, into a free one

    std::array<std::optional<int>, count> slotOf{};  // by medallion - 1
    std::array<bool, count> locked{};

    // The first slot whose snap point lies within reach on both axes.
    [[nodiscard]] static std::optional<int> slotNear(Point centre);
    // Where a medallion lying at `lying` stands when a finger at `finger` grabs it.
    [[nodiscard]] static Point grabbed(Point lying, Point finger);

    [[nodiscard]] bool occupied(int slot) const;
    [[nodiscard]] bool inSlot(int medallion) const { return slotOf[medallion - 1].has_value(); }
    [[nodiscard]] bool isLocked(int medallion) const { return locked[medallion - 1]; }
    [[nodiscard]] bool canTakeBack(int medallion) const { return inSlot(medallion) && !isLocked(medallion); }

    // A medallion let go with its centre there; `slot` tells which slot was in reach.
    Drop drop(int medallion, Point centre, std::optional<int>* slot = nullptr);
    bool takeBack(int medallion);
    // Locks every medallion standing in its own slot that is not locked yet, and returns them.
    std::vector<int> lockCheck();
    // Every medallion into its own slot, as the owl puts them.
    void solve();
    [[nodiscard]] bool solved() const;
};

}  // namespace peakhaven
