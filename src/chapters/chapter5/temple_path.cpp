/*
 * Sets up one still scene with its single exit; a given hint covers steps from far below zero
 * upwards.
 */
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {

void walkOn(Room& room, const WalkOn& walk) {
    room.resumesHere();
    room.background(walk.picture);
    room.exit({.area = walk.way, .to = walk.to, .walk = walk.walk});
    if (walk.hint) room.hints({{scenesFrom(-1'000'000), *walk.hint}});
}

}  // namespace peakhaven
