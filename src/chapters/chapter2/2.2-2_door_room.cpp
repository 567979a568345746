// Left of the entry square, the room whose door stays locked until the nut and bolt key from the upper city opens
// it. Behind the door lies the west hall.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"2-2_DoorOpen"};
constexpr Area door{148, 0, 190, 320};

void build(Room& room) {
    room.owns({doorOpen});
    room.resumesHere();
    room.background("images/chapter2/2-2a.jpg");
    room.lockedDoor({.area = door,
                     .open = doorOpen,
                     .item = "nut and bolt key",
                     .step = {2, 2, "use key"},
                     .to = "2.2-3",
                     .openPicture = "images/chapter2/2-2b.jpg"});
    // The back arrow lies over the foot of the door and takes the touches there.
    const Area back = room.back({.to = "2.2-1", .walk = Walk::outdoors});
    room.hints({
        {scenes(3, 9), Point{240, 120}},
        {scene(1), back},
        {scenesFrom(10), back},
        {step(2, "use key"), Point{180, 150}, withBackpack},
    });
}

const RoomScene scene{"2.2-2", build};

}  // namespace
}  // namespace peakhaven
