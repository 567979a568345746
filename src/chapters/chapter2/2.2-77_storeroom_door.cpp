// The locked door of the storeroom. The key from the chest of the middle city opens it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"2-77_DoorOpen"};
constexpr Area door{127, 20, 210, 300};
void build(Room& room) {
    room.owns({doorOpen});
    room.resumesHere();
    room.background("images/chapter2/2-77a.jpg");
    room.lockedDoor({.area = door,
                     .open = doorOpen,
                     .item = "chest key",
                     .step = {2, 77, "use key"},
                     .to = "2.2-78",
                     .openPicture = "images/chapter2/2-77b.jpg"});
    const Area back = room.back({.to = "2.2-74", .walk = Walk::outdoors});
    room.hints({
        {scenes(78, 79), Point{240, 160}},
        {scenesBut(77), back},
        {step(77, "use key"), Point{180, 160}, withBackpack},
    });
}

const RoomScene scene{"2.2-77", build};

}  // namespace
}  // namespace peakhaven
