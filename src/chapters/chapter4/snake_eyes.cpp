/*
 * Stores a slot per crystal, not a crystal per slot, so finding a slot's holder means searching
 * the array.
 */
#include "chapters/chapter4/snake_eyes.h"

#include <algorithm>

namespace peakhaven {

int SnakeEyes::firstFree() const {
    for (int s = 1; s <= slots; ++s) {
        if (std::ranges::find(slot, s) == slot.end()) return s;
    }
    return 0;
}

int SnakeEyes::place(Crystal crystal) {
    if (slot.at(crystal) != 0) return 0;
    const int free = firstFree();
    slot.at(crystal) = free;
    return free;
}

void SnakeEyes::drop(Crystal crystal, int target) {
    const int origin = slot.at(crystal);
    if (origin == 0 || target < 1 || target > slots || target == origin) return;
    // Runs before the dragged crystal gets its target, or that crystal would match too and be sent
    // back. Yellow dropped on 3 turns 1, 2, 3, 4 into 3, 2, 1, 4.
    for (int& other : slot) {
        if (other == target) other = origin;
    }
    slot.at(crystal) = target;
}

bool SnakeEyes::allPlaced() const {
    return std::ranges::none_of(slot, [](int s) { return s == 0; });
}

}  // namespace peakhaven
