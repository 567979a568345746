// The square where the stair from the middle city comes up. The butcher's room lies on the left, the locked house
// straight ahead, the way to the Armory square right of it and the statue court on the far right.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toButcher{0, 60, 140, 210};
constexpr Area toLockedHouse{140, 120, 110, 140};
constexpr Area toArmorySquare{250, 60, 130, 200};
constexpr Area toStatueCourt{380, 60, 100, 200};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-37.jpg");
    room.exit({.area = toLockedHouse, .to = "2.2-45", .walk = Walk::outdoors});
    room.exit({.area = toButcher, .to = "2.2-38", .walk = Walk::outdoors});
    room.exit({.area = toArmorySquare, .to = "2.2-53", .walk = Walk::outdoors});
    room.exit({.area = toStatueCourt, .to = "2.2-40", .walk = Walk::outdoors});
    room.back({.to = "2.2-34", .walk = Walk::outdoors});
    room.hints({
        {scenes(38, 39), Point{70, 180}},
        {scenes(40, 44), Point{430, 180}},
        {scenes(45, 52), Point{180, 180}},
        {scenesFrom(53), Point{320, 180}},
        {scenesUpTo(37), backHint},
    });
}

const RoomScene scene{"2.2-37", build};

}  // namespace
}  // namespace peakhaven
