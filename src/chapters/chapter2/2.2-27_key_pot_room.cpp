// The room on the way to the pot that holds a key.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toThePot{60, 0, 360, 270};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-27.jpg");
    const Area back = room.back({.to = "2.2-23", .walk = Walk::outdoors});
    room.exit({.area = toThePot, .to = "2.2-28"});
    room.hints({
        {scene(28), Point{220, 170}},
        {scenesBut(28), back},
    });
}

const RoomScene scene{"2.2-27", build};

}  // namespace
}  // namespace peakhaven
