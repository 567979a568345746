#pragma once

// The rules of the gate lock's gems: seven spots joined by links, six gems of three colours on them and one spot
// empty. A tap on a gem slides it along a link into the empty spot, if the empty spot is one of its neighbours. The
// lock is solved when each colour stands on its own two spots, either gem on either spot.

#include <array>
#include <cstdint>
#include <optional>

namespace peakhaven {

struct GemSlide {
    static constexpr int spots = 7;  // numbered 1 to 7
    static constexpr int gems = 6;   // numbered 1 to 6; 0 is no gem
    enum class Colour : std::uint8_t { none, blue, red, green };
    using Board = std::array<int, spots>;  // the gem on each spot, spot 1 first

    // Gems 1 and 2 are blue, 3 and 4 red, 5 and 6 green.
    static constexpr Board start{4, 2, 3, 6, 5, 1, 0};
    // Where the owl's solve puts each gem.
    static constexpr Board owlSolution{5, 6, 3, 4, 1, 2, 0};

    Board board = start;

    [[nodiscard]] static Colour colourOf(int gem);
    [[nodiscard]] static Colour goalOf(int spot);  // the colour that belongs on a spot; none for spot 7
    [[nodiscard]] static bool linked(int from, int to);

    [[nodiscard]] int gemOn(int spot) const { return board.at(static_cast<std::size_t>(spot - 1)); }
    [[nodiscard]] int spotOf(int gem) const;
    // Slides the gem on `spot` into the empty spot beside it and returns where it went; nothing when the spot is
    // empty or no neighbour is.
    std::optional<int> tap(int spot);
    [[nodiscard]] bool solved() const;
};

}  // namespace peakhaven
