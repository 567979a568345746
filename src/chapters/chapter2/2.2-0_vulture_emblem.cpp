// The vulture emblem in the ground of the central square: a close look, and nothing more to do. It has no hints,
// and the way back is silent.
#include "chapters/common/room.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    makeHomeButton(room.world(), false);
    room.background("images/chapter2/2-0.jpg");
    room.back({.to = "2.2-13", .arrow = BackArrow::sharpLarge});
    room.detail({100, 0, 280, 300},
                "The vulture is the symbol of Ares, the god of war. I guess you've made it to his part of the city.");
}

const RoomScene scene{"2.2-0", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
