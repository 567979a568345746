// The corridor of the north wing with two locked doors: the left one to the rock safe, the right one to the
// storeroom.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area leftDoor{20, 120, 100, 120};
constexpr Area rightDoor{320, 140, 120, 120};
void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-74.jpg");
    room.exit({.area = leftDoor, .to = "2.2-75", .walk = Walk::outdoors});
    room.exit({.area = rightDoor, .to = "2.2-77", .walk = Walk::outdoors});
    const Area back = room.back({.to = "2.2-69", .walk = Walk::outdoors});
    room.hints({
        {scenesUpTo(73), back},
        {scenes(75, 76), Point{60, 180}},
        {scenes(77, 79), Point{370, 200}},
    });
}

const RoomScene scene{"2.2-74", build};

}  // namespace
}  // namespace peakhaven
