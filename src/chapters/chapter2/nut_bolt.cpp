/*
 * Moves a nut's place and frame together, except at the bolt's ends, where the frame alone changes
 * and so shifts against the place.
 */
#include "chapters/chapter2/nut_bolt.h"

#include <cstdlib>

namespace peakhaven {

bool NutBolt::turn(Nut nut, Half half) {
    const int way = half == Half::top ? -1 : 1;
    const int index = static_cast<int>(nut);
    const int neighbour = index + way;
    int to = x[nut] + way * pitch;
    if (neighbour < 0 || neighbour >= static_cast<int>(nuts)) {
        if (to < leftStop || to > rightStop) to = x[nut];  // at its stop it turns in place
    } else if (std::abs(x[static_cast<std::size_t>(neighbour)] - x[nut]) <= gap) {
        return false;
    }
    x[nut] = to;
    // Adding frames keeps the remainder from going negative: a step back from frame 1 gives 7 % 8
    // + 1 = 8.
    frame[nut] = (frame[nut] - 1 + way + frames) % frames + 1;
    return true;
}

bool NutBolt::open() const {
    return frame == std::array<int, nuts>{1, 1, 1} && x[middle] - x[left] == gap && x[right] - x[middle] == gap;
}

}  // namespace peakhaven
