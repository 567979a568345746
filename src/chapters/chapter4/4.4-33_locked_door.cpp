// The door at the top of the yard's steps, locked until the key from the cabinet opens it. Open, the whole door
// leads into the room behind it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"4-33_doorOpen"};
constexpr Point keyHole{130, 180};

void build(Room& room) {
    room.owns({doorOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-33a.jpg");
    room.lockedDoor({.area = {85, 0, 290, 320},
                     .open = doorOpen,
                     .item = "key from the cabinet",
                     .step = {4, 33, "use key"},
                     .to = "4.4-34",
                     .openPicture = "images/chapter4/4-33b.jpg"});
    const Area back = room.back({.to = "4.4-31", .walk = Walk::downstairs});
    room.hints({
        {scenes(34, 35), Point{240, 160}},
        {scenesBut(33), back},
        {step(33, "use key"), keyHole, withBackpack},
    });
}

const RoomScene scene{"4.4-33", build};

}  // namespace
}  // namespace peakhaven
