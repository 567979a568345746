// The courtyard's locked door, close up. The hammer box key turns in its lock, and the door swings open behind the
// key while the player stays; the open door is drawn over the whole scene, so it is written out of the locked
// door's parts.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area door{70, 0, 330, 260};
constexpr Millis openingDelay = 500;

void build(Room& room) {
    room.owns({courtyardDoorOpen});
    room.resumesHere();
    const bool open = room.is(courtyardDoorOpen);
    room.background("images/chapter3/3-31a.jpg").setVisible(!open);
    Node doorway = room.area(door);
    Node unlocking = room.picture("images/chapter3/3-31b.jpg", Point{139, 134}, Size{90, 80});
    Node opened = room.picture("images/chapter3/3-31c.jpg", Point{240, 160}, Size{480, 320});
    unlocking.hide().setHitTestable(false);
    opened.setVisible(open).setHitTestable(false);
    room.onTap(doorway, [&room, unlocking, opened](Point at) {
        if (room.is(courtyardDoorOpen)) {
            room.go("3.3-34", Walk::indoors, at);
        } else if (room.holding("hammer box key")) {
            room.take("hammer box key");
            room.set(courtyardDoorOpen, 1);
            room.done({3, 31, "use key"});
            room.sound("audio/sounds/OPENDOOR.WAV");
            unlocking.show();
            room.fadeIn(opened, 1000, openingDelay);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.sound("audio/sounds/lockedDoor.wav");
            room.say("The door is locked.", Text::green);
        }
    });
    const Area back = room.back({.to = "3.3-30", .walk = Walk::outdoors});
    room.hints({
        {scenes(34, 36), Point{260, 160}},
        {scenesBut(31), back},
        {step(31, "use key"), Point{130, 130}, withBackpack},
    });
}

const RoomScene scene{"3.3-31", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
