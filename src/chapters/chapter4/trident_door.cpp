/*
 * Builds the door's first layout, where no column touches yet, and the solved one, and tests the
 * columns one by one, stopping at the first that fails.
 */
#include "chapters/chapter4/trident_door.h"

namespace peakhaven {

TridentDoor TridentDoor::start() {
    TridentDoor door;
    // A tap flips two different pieces, so the number raised stays odd: seven here, five in
    // solution().
    for (const int piece : {2, 4, 5, 6, 7, 9, 10}) door.raised.set(bit(piece));
    return door;
}

TridentDoor TridentDoor::solution() {
    TridentDoor door;
    for (int column = 1; column <= columns; ++column) door.raised.set(bit(tridentOf(column)));
    return door;
}

bool TridentDoor::solved() const {
    for (int column = 1; column <= columns; ++column) {
        if (!touches(column)) return false;
    }
    return true;
}

}  // namespace peakhaven
