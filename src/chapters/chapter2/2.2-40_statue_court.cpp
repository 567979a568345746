// The statue court right of the hub. A passage on the right leads to the symbol wall; the door on the left opens
// at a touch and leads into the bath-house.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"2-40_DoorOpen"};
constexpr Area door{0, 115, 90, 140};
constexpr Area toSymbolWall{370, 60, 110, 150};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.owns({doorOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-40a.jpg");
    // The door needs no key: the first touch opens it, the next goes in. The open door takes touches while it
    // is still hidden.
    Node open = room.picture("images/chapter2/2-40b.jpg", door);
    open.setVisible(room.is(doorOpen)).setHitTestable(true);
    room.onTap(open, [&room, open](Point at) {
        if (room.is(doorOpen)) {
            room.go("2.2-42", Walk::indoors, at);
            return;
        }
        room.set(doorOpen, 1);
        room.sound("audio/sounds/OPENDOOR.WAV");
        room.fadeIn(open);
    });
    room.exit({.area = toSymbolWall, .to = "2.2-41", .walk = Walk::outdoors});
    room.back({.to = "2.2-37", .walk = Walk::outdoors});
    room.detail({200, 70, 100, 180}, "Looks like just a statue.");
    room.hints({
        {scene(41), Point{420, 120}},
        {scenes(42, 44), Point{40, 180}},
        {scenesUpTo(39), backHint},
        {scenesFrom(45), backHint},
    });
}

const RoomScene scene{"2.2-40", build};

}  // namespace
}  // namespace peakhaven
