// The locked door before the wall of rocks. The grape barrel key from the storeroom opens it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"2-75_DoorOpen"};
constexpr Area door{159, 35, 138, 190};
void build(Room& room) {
    room.owns({doorOpen});
    room.resumesHere();
    room.background("images/chapter2/2-75a.jpg");
    room.lockedDoor({.area = door,
                     .open = doorOpen,
                     .item = "grape barrel key",
                     .step = {2, 75, "use key"},
                     .to = "2.2-76",
                     .openPicture = "images/chapter2/2-75b.jpg"});
    const Area back = room.back({.to = "2.2-74", .walk = Walk::outdoors});
    room.hints({
        {scene(76), Point{230, 120}},
        {scenesBut(75), back},
        {step(75, "use key"), Point{260, 140}, withBackpack},
    });
}

const RoomScene scene{"2.2-75", build};

}  // namespace
}  // namespace peakhaven
