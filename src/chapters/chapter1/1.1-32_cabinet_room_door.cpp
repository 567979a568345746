// The locked door off the market street. The golden square key from the west house opens it onto the cabinet
// room.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"1-32_DoorOpen"};
constexpr Area door{120, 0, 240, 320};

void build(Room& room) {
    room.owns({doorOpen});
    room.resumesHere();
    room.background("images/chapter1/1-32a.jpg");
    room.lockedDoor({.area = door,
                     .open = doorOpen,
                     .item = "golden square key",
                     .step = {1, 32, "use key"},
                     .to = "1.1-33",
                     .openPicture = "images/chapter1/1-32b.jpg"});
    const Area back = room.back({.to = "1.1-30", .walk = Walk::outdoors});
    room.hints({
        {scenes(33, 39), door},
        {scenesUpTo(31), back},
        {scenesFrom(40), back},
        {step(32, "use key"), door, withBackpack},
    });
}

const RoomScene scene{"1.1-32", build};

}  // namespace
}  // namespace peakhaven
