// The street where the guard's talk ends: one way forward, into the plaza, and none back. The owl always points
// ahead, whatever the next step is.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area ahead{100, 0, 320, 260};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-1.jpg");
    room.exit({.area = ahead, .to = "4.4-2", .walk = Walk::outdoors});
    room.hints({{scenesFrom(-1'000'000), Point{280, 140}}});
}

const RoomScene scene{"4.4-1", build};

}  // namespace
}  // namespace peakhaven
