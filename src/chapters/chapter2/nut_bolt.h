#pragma once

// The nut-and-bolt lock of the locked house's door: three nuts on one bolt. A tap on the top half of a nut turns it
// one frame back and screws it 10 to the left, a tap on its bottom half one frame on and 10 to the right. No nut
// comes nearer than 80 to its neighbour (such a tap does nothing), and an end nut at its stop turns where it
// stands. The lock opens when every nut shows its first frame and the three stand 80 apart.

#include <array>
#include <cstddef>

namespace peakhaven {

struct NutBolt {
    enum Nut : std::size_t { left, middle, right };
    enum class Half { top, bottom };
    static constexpr std::size_t nuts = 3;
    static constexpr int frames = 8;
    static constexpr int pitch = 10;  // how far one turn screws a nut
    static constexpr int gap = 80;    // the nearest two nuts stand
    static constexpr int leftStop = 100, rightStop = 400;

    std::array<int, nuts> x{100, 220, 400};
    std::array<int, nuts> frame{6, 5, 3};  // 1 to 8

    // False when the neighbour blocks the nut, which then stays as it was.
    bool turn(Nut nut, Half half);
    [[nodiscard]] bool open() const;
    // How the owl leaves the nuts, and how a solved lock shows them later: open, but out of reach of taps.
    [[nodiscard]] static NutBolt solvedPicture() { return {{140, 220, 300}, {1, 1, 1}}; }

    friend bool operator==(const NutBolt&, const NutBolt&) = default;
};

}  // namespace peakhaven
