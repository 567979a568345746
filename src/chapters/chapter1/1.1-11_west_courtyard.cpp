// The courtyard of the west quarter: the padlocked door of the servants' room on the left, the high wall in the
// middle, the door of the west house on the right. It shows what has changed at each: the open door, the ladder,
// the roof without its scissors.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area openDoor{19, 50, 122, 240};
constexpr Area leftDoor{36, 80, 88, 180};
constexpr Area highWall{143, 40, 194, 200};
constexpr Area houseDoor{355, 90, 90, 160};

void build(Room& room) {
    room.owns({ladderAtWall, servantsDoorLocked, scissorsOnRoof});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-11a.jpg");
    room.picture("images/chapter1/1-11b.jpg", {203, 96, 74, 144}).setVisible(room.is(ladderAtWall));
    room.picture("images/chapter1/1-11c.jpg", highWall).setVisible(!room.is(scissorsOnRoof));
    room.picture("images/chapter1/1-11d.jpg", openDoor).setVisible(!room.is(servantsDoorLocked));
    const Area back = room.back({.to = "1.1-8", .walk = Walk::outdoors});
    if (room.is(servantsDoorLocked)) {
        room.exit({.area = leftDoor, .to = "1.1-12", .walk = Walk::outdoors});
    } else {
        room.exit({.area = leftDoor, .to = "1.1-13", .walk = Walk::indoors});
    }
    room.exit({.area = highWall, .to = "1.1-15", .walk = Walk::outdoors});
    room.exit({.area = houseDoor, .to = "1.1-17", .walk = Walk::indoors});
    room.hints({
        {scenes(12, 14), leftDoor},
        {scenes(15, 16), highWall},
        {scenes(17, 21), houseDoor},
        {scenesUpTo(10), back},
        {scenesFrom(22), back},
    });
}

const RoomScene scene{"1.1-11", build};

}  // namespace
}  // namespace peakhaven
