// The bath-house behind the right door of the street. Its wall holds the map-division puzzle; solved, the wall
// opens onto the carved wall, which shows here as the player left it.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area wall{140, 60, 200, 190};
constexpr Area carvedView{200, 100, 80, 80};  // the carved wall, seen through the opening

void build(Room& room) {
    room.owns({mapJustSolved, mapPuzzleSolved, usedSoap, usedWater});
    room.resumesHere();
    room.background("images/chapter1/1-50a.jpg");
    Node opened = room.picture("images/chapter1/1-50b.jpg", wall);
    Node soaped = room.picture("images/chapter1/1-50c.jpg", carvedView);
    Node rinsed = room.picture("images/chapter1/1-50d.jpg", carvedView);
    Node way = room.area(wall);
    room.onTap(way, [&room](Point at) {
        if (room.is(mapPuzzleSolved)) {
            room.go("1.1-52", Walk::outdoors, at);
        } else {
            room.go("1.1-51", Walk::silent, at);
        }
    });
    const bool opening = room.is(mapJustSolved);
    const bool open = room.is(mapPuzzleSolved) && !opening;
    opened.setVisible(open);
    soaped.setVisible(open && room.is(usedSoap) && !room.is(usedWater));
    rinsed.setVisible(open && room.is(usedWater));
    // The first visit after the puzzle's win opens the wall once; the way through waits for it.
    if (opening) {
        room.set(mapJustSolved, 0);
        way.setHitTestable(false);
        room.fadeIn(opened, 1000, 1000, [way] { way.setHitTestable(true); });
    }
    const Area back = room.back({.to = "1.1-44", .walk = Walk::outdoors});
    room.hints({
        {scenes(51, 52), wall},
        {scenesFrom(53), back},
        {scenesUpTo(49), back},
        {step(50, "solve puzzle"), wall},
    });
}

const RoomScene scene{"1.1-50", build};

}  // namespace
}  // namespace peakhaven
