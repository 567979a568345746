// Left of the central square, a room with a locked door. The key from the pot in the middle city opens it, and
// the room behind holds the carved table. The room records no place to continue from.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"2-14_DoorOpen"};
constexpr Area door{165, 35, 160, 240};

void build(Room& room) {
    room.owns({doorOpen});
    room.background("images/chapter2/2-14a.jpg");
    room.lockedDoor({.area = door,
                     .open = doorOpen,
                     .item = "key from the pot",
                     .step = {2, 14, "use key"},
                     .to = "2.2-15",
                     .openPicture = "images/chapter2/2-14b.jpg"});
    const Area back = room.back({.to = "2.2-13", .walk = Walk::outdoors});
    room.hints({
        {scenes(15, 16), Point{240, 140}},
        {scenesUpTo(13), back},
        {scenesFrom(17), back},
        {step(14, "use key"), Point{220, 150}, withBackpack},
    });
}

const RoomScene scene{"2.2-14", build};

}  // namespace
}  // namespace peakhaven
