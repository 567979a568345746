// The court before the chapter's gate: the bull door on the right, the way to the gate on the left.
#include "chapters/chapter4/keys.h"

namespace peakhaven {
namespace {

constexpr Area bullDoor{270, 30, 180, 240};
constexpr Area toGate{0, 60, 180, 200};

void build(Room& room) {
    room.owns({bullDoorOpen});
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-46a.jpg");
    room.picture("images/chapter4/4-46b.jpg", {330, 141}, {50, 110}).setVisible(room.is(bullDoorOpen));
    room.exit({.area = bullDoor, .to = "4.4-47", .walk = Walk::upstairs, .touch = true});
    room.exit({.area = toGate, .to = "4.4-50", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "4.4-43", .walk = Walk::outdoors});
    room.hints({
        {scenes(47, 49), Point{330, 140}},
        {scenesFrom(50), Point{50, 180}},
        {scenesUpTo(46), back},
    });
}

const RoomScene scene{"4.4-46", build};

}  // namespace
}  // namespace peakhaven
