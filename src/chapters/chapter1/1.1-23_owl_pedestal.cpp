// The door of the east house, close up, with an empty pedestal beside it. The stone owl set on the pedestal opens
// the door; the door itself takes nothing.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

// One flag, owlOnPedestal, decides what both touch areas do. Until it is set, the pedestal waits
// for the stone owl and the door reports that it is locked; afterwards the pedestal ignores taps
// and the door leads inside. The courtyard outside reads the same flag to draw the owl.
constexpr Area pedestal{68, 83, 84, 174};
constexpr Area door{171, 10, 158, 260};

void placeOwl(Room& room, Node owl, Node openDoor) {
    if (room.is(owlOnPedestal) || !room.holding("stone owl")) return;  // nothing else has a place here
    room.done({1, 23, "use owl"});
    room.take("stone owl");
    owl.show();
    room.fadeIn(openDoor);
    room.sound("audio/sounds/OPENDOOR.WAV");
    room.set(owlOnPedestal, 1);
    room.say("You place the stone owl on the pedestal and the door opens.", Text::cyan);
}

// Acts when the touch ends, and a cancelled touch counts as an end. The flag is read afresh on
// each phase, so the door works as soon as the owl is placed, without rebuilding the scene.
void touchDoor(Room& room, Phase phase, Point at) {
    const bool ends = phase == Phase::ended || phase == Phase::cancelled;
    if (room.is(owlOnPedestal)) {
        if (phase == Phase::began) room.finger(at);
        if (ends) room.go("1.1-24", Walk::indoors, at);
    } else if (ends) {
        room.say("The door is locked.", Text::cyan);
        room.sound("audio/sounds/lockedDoor.wav");
    }
}

void build(Room& room) {
    room.owns({owlOnPedestal});
    room.background("images/chapter1/1-23a.jpg");
    Node owl = room.picture("images/chapter1/1-23b.jpg", pedestal);
    Node openDoor = room.picture("images/chapter1/1-23c.jpg", door);
    // Both pictures carry the touch handlers, so they must take touches even while hidden; without
    // that the owl could not be placed.
    for (Node picture : {owl, openDoor}) picture.setVisible(room.is(owlOnPedestal)).setHitTestable(true);
    room.onTap(owl, [&room, owl, openDoor](Point) { placeOwl(room, owl, openDoor); });
    room.onTouch(openDoor, [&room](Phase phase, Point at) { touchDoor(room, phase, at); });
    const Area back = room.back({.to = "1.1-22", .walk = Walk::outdoors});
    room.details({
        {{348, 70, 84, 174}, "There's a statue of an owl on top of that pillar. It doesn't move."},
        {{0, 110, 60, 80}, "You try to look through the window, but you can't see anything."},
    });
    room.hints({
        {scenes(24, 25), door},
        {scenesUpTo(22), back},
        {scenesFrom(26), back},
        {step(23, "use owl"), pedestal, withBackpack},
    });
}

const RoomScene scene{"1.1-23", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
