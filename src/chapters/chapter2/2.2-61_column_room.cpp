// The room of the column with the stone snake: its doorway leads to the column, the arrow on the left to the room
// before the chest room. It stands on the map tile of the room west of the Armory square.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area doorway{180, 50, 140, 190};
void build(Room& room) {
    room.resumesHere();
    room.background("images/chapter2/2-61.jpg");
    room.exit({.area = doorway, .to = "2.2-63", .walk = Walk::indoors});
    const Area back = room.back({.to = "2.2-56", .walk = Walk::outdoors});
    room.back({.to = "2.2-57", .walk = Walk::outdoors, .arrow = BackArrow::smoothLeft});
    room.hints({
        {scenes(62, 63), Point{240, 140}},
        {scenesUpTo(61), back},
        {scenesFrom(64), back},
    });
}

const RoomScene scene{"2.2-61", build};

}  // namespace
}  // namespace peakhaven
