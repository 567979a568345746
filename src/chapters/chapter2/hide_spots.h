#pragma once

// The spots on the animal hide: fifteen of them, each switched on or off by a touch, the switch taking a moment
// during which that spot takes no touch. The hide gives up its prize when exactly spots 3, 5, 7, 8 and 11 are on
// and no spot is still switching.

#include <array>
#include <cstddef>

namespace peakhaven {

struct HideSpots {
    static constexpr int spots = 15;
    static constexpr std::array<int, 5> solution{3, 5, 7, 8, 11};

    // Begins switching a spot: from now on it counts as what it switches to. False, changing nothing, while that
    // spot still switches.
    bool touch(int spot);
    // The spot's switch has ended.
    void rest(int spot);
    // Every switch under way ends where it was going.
    void restAll() { switching = {}; }
    void solve();
    void reset() { *this = {}; }

    [[nodiscard]] bool on(int spot) const { return lit[index(spot)]; }
    [[nodiscard]] static bool inSolution(int spot);
    [[nodiscard]] bool solved() const;

private:
    static constexpr std::size_t index(int spot) { return static_cast<std::size_t>(spot - 1); }

    std::array<bool, spots> lit{};  // every visit starts with every spot off
    std::array<bool, spots> switching{};
};

}  // namespace peakhaven
