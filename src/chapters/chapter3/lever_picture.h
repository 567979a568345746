#pragma once

// The rules of the lever picture behind the puzzle door: nine tiles, each turned a quarter at a touch, carried into
// the frame by the lever, which turns each of them a fixed number of quarters on the way. The picture is whole when
// every tile arrives upright. The board is read as it stands at each pull; nothing is remembered from earlier pulls.

#include <array>
#include <cstddef>

namespace peakhaven {

struct LeverPicture {
    static constexpr std::size_t tiles = 9;
    // The quarter turns the pull gives each tile on its way into the frame.
    static constexpr std::array<int, tiles> pullQuarters{1, 1, 3, 5, 4, 3, 1, 1, 3};

    // Each tile's quarter turns from its starting look, 0 to 3.
    std::array<int, tiles> quarters{};

    void turn(std::size_t tile) { quarters[tile] = (quarters[tile] + 1) % 4; }
    [[nodiscard]] bool arrivesUpright(std::size_t tile) const { return (quarters[tile] + pullQuarters[tile]) % 4 == 0; }
    [[nodiscard]] bool whole() const;
    // The quarters each tile must rest at before the pull for the picture to come out whole.
    [[nodiscard]] static std::array<int, tiles> solution();
};

}  // namespace peakhaven
