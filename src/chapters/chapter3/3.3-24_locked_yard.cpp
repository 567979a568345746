// The locked yard: the smithy stands open, the door to the study is locked until the buried key opens it. The
// open door is a smaller picture than the doorway that takes the taps, so the door is written out of its parts.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"3-24_doorOpen"};
constexpr Area smithy{100, 100, 220, 170};
constexpr Area door{350, 140, 130, 130};
constexpr Point openDoorAt{418, 219};
constexpr Size openDoorSize{100, 120};
constexpr Point doorHint{410, 210};

void build(Room& room) {
    room.owns({doorOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-24a.jpg");
    room.exit({.area = smithy, .to = "3.3-25", .walk = Walk::outdoors, .touch = true});
    Node doorway = room.area(door);
    Node open = room.picture("images/chapter3/3-24b.jpg", openDoorAt, openDoorSize);
    open.setVisible(room.is(doorOpen)).setHitTestable(false);
    room.onTap(doorway, [&room, open](Point at) {
        if (room.is(doorOpen)) {
            room.go("3.3-27", Walk::indoors, at);
        } else if (room.holding("buried key")) {
            room.take("buried key");
            room.set(doorOpen, 1);
            room.done({3, 24, "use key"});
            room.sound("audio/sounds/OPENDOOR.WAV");
            room.fadeIn(open);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.sound("audio/sounds/lockedDoor.wav");
            room.say("The door is locked.", Text::green);
        }
    });
    const Area back = room.back({.to = "3.3-23", .walk = Walk::outdoors});
    room.hints({
        {scenes(25, 26), Point{200, 210}},
        {scenes(27, 29), doorHint},
        {scenesBut(24), back},
        {step(24, "use key"), doorHint, withBackpack},
    });
}

const RoomScene scene{"3.3-24", build};

}  // namespace
}  // namespace peakhaven
