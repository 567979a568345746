// The side street off the west street: a tall door that the key from the well opens, into a house.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"4-17_doorOpen"};
constexpr Point doorHint{270, 100};

void build(Room& room) {
    room.owns({doorOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-17a.jpg");
    room.lockedDoor({.area = {244, 0, 60, 210},
                     .open = doorOpen,
                     .item = "key from the well",
                     .step = {4, 17, "use key"},
                     .to = "4.4-18",
                     .openPicture = "images/chapter4/4-17b.jpg"});
    const Area back = room.back({.to = "4.4-11", .walk = Walk::outdoors});
    room.hints({
        {scenes(18, 21), doorHint},
        {scenesBut(17), back},
        {step(17, "use key"), doorHint, withBackpack},
    });
}

const RoomScene scene{"4.4-17", build};

}  // namespace
}  // namespace peakhaven
