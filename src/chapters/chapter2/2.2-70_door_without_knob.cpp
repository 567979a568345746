// The room of the door whose knob is missing, passed through on the way to the gem box. Without the knob the door
// leads to its close-up; the first visit after the knob is fitted opens it, and the open door leads on.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area door{186, 34, 170, 284};  // the open door's picture

void build(Room& room) {
    room.owns({doorKnobOn, knobDoorOpen});
    room.background("images/chapter2/2-70a.jpg");
    Node knob = room.picture("images/chapter2/2-70b.jpg", {220, 162}, {20, 20});
    Node openDoor = room.picture("images/chapter2/2-70c.jpg", door);
    knob.hide();
    openDoor.setVisible(room.is(knobDoorOpen)).setHitTestable(true);
    if (room.is(doorKnobOn) && !room.is(knobDoorOpen)) {
        // The knob was fitted in the close-up just now: the door opens once.
        knob.show();
        room.sound("audio/sounds/OPENDOOR.WAV");
        room.set(knobDoorOpen, 1);
        room.fadeIn(openDoor);
    }
    room.onTap(openDoor, [&room](Point at) {
        if (room.is(knobDoorOpen)) {
            room.go("2.2-72", Walk::indoors, at);
        } else {
            room.go("2.2-71", Walk::silent, at);
        }
    });
    const Area back = room.back({.to = "2.2-69", .walk = Walk::outdoors});
    room.hints({
        {scenes(71, 73), Point{260, 160}},
        {scenesBut(70), back},
    });
}

const RoomScene scene{"2.2-70", build};

}  // namespace
}  // namespace peakhaven
