// The west hall behind the locked door. Its portrait leads to the portrait wall, or, once the ring picture beside
// it is whole, through the opened wall into the storeroom; its shelves hold a bowl with the magnetic rock.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area portrait{0, 0, 140, 280};
constexpr Area shelves{220, 40, 260, 200};

void build(Room& room) {
    room.owns({magnetInBowl, ringsSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-3a.jpg");
    // The opened wall is the portrait's hotspot, shown or not.
    Node opened = room.picture("images/chapter2/2-3b.jpg", portrait);
    opened.setVisible(room.is(ringsSolved)).setHitTestable(true);
    room.onTap(opened, [&room](Point at) { room.go(room.is(ringsSolved) ? "2.2-8" : "2.2-6", Walk::indoors, at); });
    room.onTap(room.area(shelves), [&room](Point at) {
        if (!room.is(magnetInBowl)) {
            room.say("You've already searched over there.", Text::green);
            return;
        }
        room.go("2.2-4", Walk::indoors, at);
    });
    const Area back = room.back({.to = "2.2-1", .walk = Walk::outdoors});
    room.hints({
        {scenes(6, 9), Point{60, 140}},
        {scenes(4, 5), Point{360, 140}},
        {scenesUpTo(2), back},
        {scenesFrom(10), back},
    });
}

const RoomScene scene{"2.2-3", build};

}  // namespace
}  // namespace peakhaven
