// The shelf room. Most shelves hold nothing of use; the one straight ahead has a closer look.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toShelf{220, 50, 100, 180};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-11.jpg");
    const Area back = room.back({.to = "2.2-10", .walk = Walk::outdoors});
    room.exit({.area = toShelf, .to = "2.2-12", .walk = Walk::indoors});
    room.detail({30, 40, 140, 220}, "You look through the shelves, but find nothing to use.");
    room.hints({
        {scene(12), Point{260, 115}},
        {scenesBut(12), back},
    });
}

const RoomScene scene{"2.2-11", build};

}  // namespace
}  // namespace peakhaven
