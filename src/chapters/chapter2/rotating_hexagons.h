#pragma once

// The rotating-hexagon picture: seven hexagonal tiles, a centre and six round it, each turned a sixth of a turn
// clockwise a touch. The picture is whole when every tile stands at its own angle.

#include <array>
#include <cstddef>

namespace peakhaven {

struct Hexagons {
    // Centre, top, upper right, lower right, bottom, lower left, upper left.
    static constexpr std::size_t tiles = 7;
    static constexpr int sixth = 60;
    // Each tile's solving angle, in sixths of a turn clockwise from upright.
    static constexpr std::array<int, tiles> solution{4, 1, 3, 1, 4, 5, 1};
    std::array<int, tiles> turns{};  // every visit starts upright

    [[nodiscard]] int angle(std::size_t tile) const { return turns[tile] * sixth; }
    // A whole turn comes back to upright, never to 360 degrees.
    void turn(std::size_t tile) { turns[tile] = (turns[tile] + 1) % 6; }
    void solve() { turns = solution; }
    void reset() { turns = {}; }
    [[nodiscard]] bool whole() const { return turns == solution; }
};

}  // namespace peakhaven
