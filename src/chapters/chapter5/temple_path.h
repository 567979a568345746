#pragma once

// The way up to the temple of the gods: still scenes walked in one direction only. A tap on the way ahead walks on;
// there is nothing else to touch and no way back. Each scene is the one to continue at.

#include <optional>
#include <string_view>

#include "chapters/common/room.h"

namespace peakhaven {

struct WalkOn {
    std::string_view picture;
    std::string_view to;
    std::optional<Point> hint;  // where the owl's circle marks the way on, whatever step it is asked for
    Area way{100, 0, 320, 260};
    Walk walk = Walk::outdoors;
};

void walkOn(Room& room, const WalkOn& walk);

}  // namespace peakhaven
