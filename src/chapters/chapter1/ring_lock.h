#pragma once

// The medallion ring lock of the gate: four rings round the medallion, each turned clockwise one step a tap. The
// lock opens when all four stand at their home angle, 360 degrees.

#include <array>
#include <cstddef>

namespace peakhaven {

struct RingLock {
    static constexpr int rings = 4;  // 1 innermost
    // Each ring's positions: its step is 360 degrees over their number, and the last is home.
    static constexpr std::array<int, rings> positionsOf{8, 12, 16, 24};
    // The fixed start, twenty taps from home: 315, 300, 157.5 and 240 degrees.
    std::array<int, rings> position{7, 10, 7, 16};

    [[nodiscard]] static double step(int ring) { return 360.0 / positionsOf[index(ring)]; }
    [[nodiscard]] double angle(int ring) const { return position[index(ring)] * step(ring); }
    // One step on; past home it comes round to its first step, a whole turn that does not show.
    void turn(int ring) {
        int& at = position[index(ring)];
        at = at % positionsOf[index(ring)] + 1;
    }
    void turnHome() { position = positionsOf; }
    [[nodiscard]] bool open() const { return position == positionsOf; }

private:
    static constexpr std::size_t index(int ring) { return static_cast<std::size_t>(ring - 1); }
};

}  // namespace peakhaven
