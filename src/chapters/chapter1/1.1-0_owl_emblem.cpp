// The owl emblem in the pavement of the hub square: a close look, and nothing more to do. It has no hints, and
// the way back is silent.
#include "chapters/common/room.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    makeHomeButton(room.world(), false);
    room.background("images/chapter1/1-0.jpg");
    room.back({.to = "1.1-8", .arrow = BackArrow::sharpLarge});
    room.detail({95, 10, 310, 300},
                "The owl is the symbol of the Goddess Athena. This part of the city must be dedicated to her.");
}

const RoomScene scene{"1.1-0", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
