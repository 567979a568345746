// The corridor to the painting room. Its door opens only to the special fancy key from the cabinet.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"1-27_DoorOpen"};
constexpr Area door{240, 0, 240, 320};  // the open door covers the right half
constexpr Area window{35, 20, 130, 110};

void build(Room& room) {
    room.owns({doorOpen});
    room.resumesHere();
    room.background("images/chapter1/1-27a.jpg");
    room.lockedDoor({.area = door,
                     .open = doorOpen,
                     .item = "special fancy key",
                     .step = {1, 27, "use key"},
                     .to = "1.1-28",
                     .openPicture = "images/chapter1/1-27b.jpg"});
    const Area back = room.back({.to = "1.1-26", .walk = Walk::outdoors});
    room.detail(window, "You try to look through the window, but you can't see anything.");
    room.hints({
        {scenes(28, 29), door},
        {scenesUpTo(26), back},
        {scenesFrom(30), back},
        {step(27, "use key"), door, withBackpack},
    });
}

const RoomScene scene{"1.1-27", build};

}  // namespace
}  // namespace peakhaven
