#pragma once

// The map-division puzzle: a map of four by four fields, drawn as a diamond, to be cut along the edges of its
// fields into four parts of one shape. A finger draws the dividing lines, or erases them: a stroke that first
// comes near a hidden line draws, one that first comes near a shown line erases, and it never undoes its own work.
// Three divisions are accepted, each exactly its twelve lines.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace peakhaven {

struct MapDivision {
    static constexpr int segments = 24;  // 1 to 12 between rows, 13 to 24 between columns
    static constexpr double reach = 15;  // how near a finger must come to a segment's middle
    using Division = std::array<int, 12>;
    static constexpr std::array<Division, 3> accepted{{
        {1, 3, 5, 8, 10, 12, 16, 17, 18, 19, 20, 21},  // four L shapes turning about the middle: the owl's
        {2, 3, 5, 6, 7, 8, 10, 11, 14, 18, 19, 23},    // four L shapes, two above and two below
        {1, 5, 6, 7, 8, 12, 14, 17, 18, 19, 20, 23},   // four T shapes turning about the middle
    }};

    enum class Stroke : std::uint8_t { undecided, draw, erase };

    std::bitset<segments> shown;
    Stroke stroke = Stroke::undecided;

    // The middle of a segment on the screen, where it is drawn and where a finger finds it.
    [[nodiscard]] static Point middle(int segment);

    [[nodiscard]] bool isShown(int segment) const { return shown.test(bit(segment)); }
    void endStroke() { stroke = Stroke::undecided; }
    // The stroke passes a point: the segments it changed there, in number order.
    std::vector<int> pass(Point at);
    void show(const Division& division);
    void clear() { shown.reset(); }
    [[nodiscard]] bool divided() const;

private:
    static std::size_t bit(int segment) { return static_cast<std::size_t>(segment - 1); }
};

}  // namespace peakhaven
