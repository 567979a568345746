/*
 * Treats the chest as solved when each drawer's flag agrees with the pattern; wrong() lists the
 * disagreements, so it is empty exactly when solved() is true.
 */
#include "chapters/chapter4/chest_of_drawers.h"

#include <algorithm>

namespace peakhaven {

bool ChestOfDrawers::inPattern(int drawer) { return std::ranges::find(pattern, drawer) != pattern.end(); }

bool ChestOfDrawers::toggle(int drawer) {
    if (drawer == centre) return false;
    bool& state = open.at(static_cast<std::size_t>(drawer - 1));
    state = !state;
    return true;
}

bool ChestOfDrawers::solved() const {
    for (int drawer = 1; drawer <= count; ++drawer) {
        if (isOpen(drawer) != inPattern(drawer)) return false;
    }
    return true;
}

std::vector<int> ChestOfDrawers::wrong() const {
    std::vector<int> drawers;
    for (int drawer = count; drawer >= 1; --drawer) {
        if (isOpen(drawer) != inPattern(drawer)) drawers.push_back(drawer);
    }
    return drawers;
}

std::vector<int> ChestOfDrawers::opened() const {
    std::vector<int> drawers;
    for (int drawer = count; drawer >= 1; --drawer) {
        if (isOpen(drawer)) drawers.push_back(drawer);
    }
    return drawers;
}

// Writes the flags directly because toggle() refuses the centre. Afterwards solved() is false
// again, since drawer 13 is open outside the pattern and the nine pattern drawers are shut.
void ChestOfDrawers::openCentre() {
    open.fill(false);
    open.at(centre - 1) = true;
}

}  // namespace peakhaven
