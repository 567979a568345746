/*
 * Deals a random sequence and checks it gem by gem; when a stage ends, the old sequence stays
 * until deal runs again.
 */
#include "chapters/chapter2/gem_memory.h"

#include <algorithm>

namespace peakhaven {

void GemMemory::deal(std::mt19937& random) {
    std::uniform_int_distribution<int> gem{1, gems};
    sequence.assign(static_cast<std::size_t>(passed + 2), 0);
    for (int& g : sequence) g = gem(random);
    place = 0;
}

GemMemory::Answer GemMemory::answer(int gem) {
    // An empty sequence fails here too, before it is indexed.
    if (place >= sequence.size() || sequence[place] != gem) {
        place = 0;
        passed = std::max(0, passed - 1);
        return Answer::stageFailed;
    }
    if (++place < sequence.size()) return Answer::right;
    place = 0;
    ++passed;
    return won() ? Answer::won : Answer::stagePassed;
}

}  // namespace peakhaven
