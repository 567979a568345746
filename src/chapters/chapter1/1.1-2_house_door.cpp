// The locked house on the arrival street. The long key from the shop opens it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"1-2_DoorOpen"};
constexpr Area door{190, 70, 100, 180};

void build(Room& room) {
    room.owns({doorOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-2.jpg");
    const Area back = room.back({.to = "1.1-1", .walk = Walk::outdoors});
    room.lockedDoor({.area = door, .open = doorOpen, .item = "long key", .step = {1, 2, "use key"}, .to = "1.1-3"});
    room.hints({
        {scenes(3, 4), door},
        {scenesFrom(5), back},
        {step(2, "use key"), door, withBackpack},
    });
}

const RoomScene scene{"1.1-2", build};

}  // namespace
}  // namespace peakhaven
