// The house of the east courtyard. A ladder lies before its door, which the fireplace key opens.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"1-41_DoorOpen"};
constexpr Area door{180, 30, 120, 240};
constexpr Area ladder{150, 220, 180, 50};  // over the foot of the door

void build(Room& room) {
    room.owns({doorOpen, ladderOnGround});
    room.resumesHere();
    room.background("images/chapter1/1-41a.jpg");
    room.lockedDoor({.area = door,
                     .open = doorOpen,
                     .item = "fireplace key",
                     .step = {1, 41, "use key"},
                     .to = "1.1-42",
                     .openPicture = "images/chapter1/1-41b.jpg"});
    room.pickup({.present = ladderOnGround,
                 .item = "ladder",
                 .step = {1, 41, "get ladder"},
                 .picture = "images/chapter1/1-41_ladder.jpg",
                 .area = ladder});
    const Area back = room.back({.to = "1.1-40", .walk = Walk::outdoors});
    room.hints({
        {scenes(42, 43), door},
        {scenesBut(41), back},
        {step(41, "get ladder"), ladder},
        {step(41, "use key"), door, withBackpack},
    });
}

const RoomScene scene{"1.1-41", build};

}  // namespace
}  // namespace peakhaven
