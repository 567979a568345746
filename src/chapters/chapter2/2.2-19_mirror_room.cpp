// At the right edge of the central square, a room with a big mirror that hides the way on. The rock from the top
// of the stairs breaks it, and the broken mirror leads into the rug room.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag glassBroken{"2-19_glassBroken"};
constexpr Area mirror{270, 30, 164, 266};
constexpr Step useRock{2, 19, "use rock"};

// The mirror takes the rock as a place takes its item, and also marks where the tap fell.
void tapMirror(Room& room, Node broken, Point at) {
    if (room.is(glassBroken)) {
        room.go("2.2-20", Walk::indoors, at);
        return;
    }
    if (room.holding("rock")) {
        room.take("rock");
        room.set(glassBroken, 1);
        room.finger(at);
        room.done(useRock);
        room.sound("audio/sounds/jarBreak.wav");
        broken.show();
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("That's a big nice mirror.", Text::green);
    }
}

void build(Room& room) {
    room.owns({glassBroken});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-19a.jpg");
    // The broken mirror is the mirror's hotspot, shown or not.
    Node broken = room.picture("images/chapter2/2-19b.jpg", mirror);
    broken.setVisible(room.is(glassBroken)).setHitTestable(true);
    room.onTap(broken, [&room, broken](Point at) { tapMirror(room, broken, at); });
    const Area back = room.back({.to = "2.2-13", .walk = Walk::outdoors});
    room.details({
        {{100, 50, 160, 100}, "You search the shelves, but find nothing useful."},
        {{0, 190, 260, 70}, "Nothing interesting there."},
    });
    room.hints({
        {scene(21), Point{350, 150}},
        {scenesBut(19), back},
        {step(19, "use rock"), Point{350, 150}, withBackpack},
    });
}

const RoomScene scene{"2.2-19", build};

}  // namespace
}  // namespace peakhaven
