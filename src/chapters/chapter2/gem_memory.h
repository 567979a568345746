#pragma once

// The gem box's memory game: nine gems in a 3 by 3 grid. The box lights a sequence of gems and the player repeats
// it. Five stages, of 2, 3, 4, 5 and 6 gems, each with a sequence drawn anew; a wrong gem costs one stage.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace peakhaven {

struct GemMemory {
    static constexpr int gems = 9;
    static constexpr int stages = 5;

    enum class Answer : std::uint8_t { right, stagePassed, stageFailed, won };

    int passed = 0;             // stages passed, 0 to 5
    std::vector<int> sequence;  // gem numbers from 1
    std::size_t place = 0;      // of the next gem expected, from 0

    // A new sequence for the next stage: two gems more than the stages passed, each drawn by itself, so a gem may
    // come twice, also twice in a row.
    void deal(std::mt19937& random);
    Answer answer(int gem);
    [[nodiscard]] bool won() const { return passed == stages; }
};

}  // namespace peakhaven
