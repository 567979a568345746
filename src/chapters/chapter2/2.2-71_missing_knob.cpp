// The door's close-up, where its knob is missing. The door knob from the rock safe fits, fades in, and the scene
// goes back to the room by itself, where the door opens.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area knobPlace{140, 85, 130, 124};
void tapKnobPlace(Room& room, Node knob) {
    if (room.is(doorKnobOn)) return;  // fitted, and fading in
    if (room.holding("door knob")) {
        room.take("door knob");
        room.set(doorKnobOn, 1);
        room.done({2, 71, "use door knob"});
        room.fadeIn(knob, 1000, 0, [&room] { room.go("2.2-70"); });
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.sound("audio/sounds/lockedDoor.wav");
        room.say("The door is locked, and seems to be missing the handle.", Text::green);
    }
}

void build(Room& room) {
    room.owns({doorKnobOn, knobDoorOpen});
    room.background("images/chapter2/2-71a.jpg");
    Node knob = room.picture("images/chapter2/2-71b.jpg", knobPlace);
    knob.setVisible(room.is(doorKnobOn)).setHitTestable(true);
    room.onTap(knob, [&room, knob](Point) { tapKnobPlace(room, knob); });
    const Area back = room.back({.to = "2.2-70", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(71), back},
        {step(71, "use door knob"), Point{220, 150}, withBackpack},
    });
}

const RoomScene scene{"2.2-71", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
