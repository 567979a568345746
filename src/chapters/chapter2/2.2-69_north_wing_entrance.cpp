// The entrance room of the north wing: the way left to the door without a knob, the way right to the corridor of
// two locked doors.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area wayLeft{130, 100, 90, 140};
constexpr Area wayRight{220, 30, 270, 210};
void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-69.jpg");
    room.exit({.area = wayLeft, .to = "2.2-70", .walk = Walk::outdoors});
    room.exit({.area = wayRight, .to = "2.2-74", .walk = Walk::outdoors});
    const Area back = room.back({.to = "2.2-53", .walk = Walk::outdoors});
    room.hints({
        {scenesUpTo(69), back},
        {scenes(70, 73), Point{180, 160}},
        {scenesFrom(74), Point{320, 140}},
    });
}

const RoomScene scene{"2.2-69", build};

}  // namespace
}  // namespace peakhaven
