#pragma once

// The rules of the door of four layers: a centre disc inside three rings, each standing a whole number of
// eighth turns away from upright. A press turns one layer an eighth further clockwise, round from the last back to
// upright; the door opens when all four stand upright.

#include <array>
#include <cstddef>

namespace peakhaven {

struct LayeredDoor {
    enum Layer : std::size_t { centre, inner, middle, outer };
    static constexpr std::size_t layers = 4;
    static constexpr int stepsRound = 8;
    static constexpr int degreesPerStep = 45;
    using Board = std::array<int, layers>;  // eighth turns clockwise from upright, 0 to 7

    // 135, 180, 270 and 90 degrees.
    static constexpr Board start{3, 4, 6, 2};
    static constexpr Board upright{0, 0, 0, 0};

    Board step = start;

    void turn(Layer layer) { step.at(layer) = (step.at(layer) + 1) % stepsRound; }
    [[nodiscard]] int angle(Layer layer) const { return step.at(layer) * degreesPerStep; }
    [[nodiscard]] bool open() const { return step == upright; }
};

}  // namespace peakhaven
