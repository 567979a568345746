// The carving door of the street of three doors: half of its carving is missing, and the wood piece from the
// nine-tile box completes it and opens the door onto the library.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"1-45_boardOnDoor"};
constexpr Area door{170, 40, 140, 230};
constexpr Area carving{200, 70, 80, 80};  // on the door, above its tap area

void tapCarving(Room& room, Node completed, Node open, Point at) {
    if (room.holding("wood piece")) {
        room.done({1, 45, "use wood"});
        room.take("wood piece");
        completed.setAlpha(1).show();
        room.fadeOut(completed, 2000);
        room.fadeIn(open, 2000);
        room.sound("audio/sounds/OPENDOOR.WAV");
        room.set(doorOpen, 1);
        room.say("You match the wood piece you found to the piece on the door and the door opens.", Text::cyan);
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else if (!room.is(doorOpen)) {
        room.say("It looks like a wood carving, but it's missing half the carving.", Text::cyan);
    } else {
        room.go("1.1-46", Walk::indoors, at);
    }
}

// The door tests no item: what is in hand stays selected.
void tapDoor(Room& room, Point at) {
    if (room.is(doorOpen)) {
        room.go("1.1-46", Walk::indoors, at);
        return;
    }
    room.sound("audio/sounds/lockedDoor.wav");
    room.say("The door is locked.");
}

void build(Room& room) {
    room.owns({doorOpen});
    room.resumesHere();
    room.background("images/chapter1/1-45a.jpg");
    Node open = room.picture("images/chapter1/1-45c.jpg", door);
    open.setVisible(room.is(doorOpen)).setHitTestable(true);
    Node completed = room.picture("images/chapter1/1-45b.jpg", carving);
    // Built with the door open, the carving is part of the door.
    completed.hide().setHitTestable(!room.is(doorOpen));
    room.onTap(open, [&room](Point at) { tapDoor(room, at); });
    room.onTap(completed, [&room, completed, open](Point at) { tapCarving(room, completed, open, at); });
    const Area back = room.back({.to = "1.1-44", .walk = Walk::outdoors});
    room.hints({
        {scenes(46, 47), door},
        {scenesUpTo(44), back},
        {scenesFrom(48), back},
        {step(45, "use wood"), carving, withBackpack},
    });
}

const RoomScene scene{"1.1-45", build};

}  // namespace
}  // namespace peakhaven
