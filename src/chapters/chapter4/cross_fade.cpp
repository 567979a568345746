/*
 * Delays count from the call, so each next picture starts in as the last starts out, at 1000 and
 * 2500 ms.
 */
#include "chapters/chapter4/cross_fade.h"

namespace peakhaven {

void crossFadeThree(Room& room, const std::array<Node, 3>& frames) {
    room.fadeIn(frames[0], 500);
    room.fadeOut(frames[0], 1000, 1000);
    room.fadeIn(frames[1], 1000, 1000);
    room.fadeOut(frames[1], 1000, 2500);
    room.fadeIn(frames[2], 1000, 2500);
    room.fadeOut(frames[2], 500, 4000);
}

}  // namespace peakhaven
