// The house behind the silver red key's door, with its chest of drawers: closed until its puzzle is solved, then
// open on the crystal and the ring, then searched.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area chest{0, 120, 200, 160};

void build(Room& room) {
    room.owns({drawersSolved, crystalInDrawer, ringInDrawer});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-14.jpg");
    room.onTap(room.area(chest), [&room](Point at) {
        if (!room.is(drawersSolved)) {
            room.go("4.4-15", Walk::indoors, at);
        } else if (room.is(crystalInDrawer) || room.is(ringInDrawer)) {
            room.go("4.4-16", Walk::indoors, at);
        } else {
            room.say("You've already searched over there.", Text::green);
        }
    });
    room.detail({210, 130, 150, 100}, "You search around that stuff, but find nothing you think is helpful.");
    const Area back = room.back({.to = "4.4-11", .walk = Walk::outdoors});
    room.hints({
        {scenes(15, 16), Point{120, 200}},
        {scenesUpTo(14), back},
        {scenesFrom(17), back},
    });
}

const RoomScene scene{"4.4-14", build};

}  // namespace
}  // namespace peakhaven
