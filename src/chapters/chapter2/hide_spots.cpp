/*
 * Flips a spot at once but locks it against further touches until its switch ends, and compares
 * the whole pattern with the solution.
 */
#include "chapters/chapter2/hide_spots.h"

#include <algorithm>

namespace peakhaven {

bool HideSpots::touch(int spot) {
    // The range check comes first because index turns spot 0 into a huge unsigned value.
    if (spot < 1 || spot > spots || switching[index(spot)]) return false;
    switching[index(spot)] = true;
    lit[index(spot)] = !lit[index(spot)];
    return true;
}

void HideSpots::rest(int spot) {
    if (spot >= 1 && spot <= spots) switching[index(spot)] = false;
}

void HideSpots::solve() {
    for (int spot = 1; spot <= spots; ++spot) lit[index(spot)] = inSolution(spot);
    restAll();
}

bool HideSpots::inSolution(int spot) { return std::ranges::find(solution, spot) != solution.end(); }

bool HideSpots::solved() const {
    if (std::ranges::any_of(switching, [](bool s) { return s; })) return false;
    for (int spot = 1; spot <= spots; ++spot) {
        // An extra lit spot fails just as a missing one does.
        if (on(spot) != inSolution(spot)) return false;
    }
    return true;
}

}  // namespace peakhaven
