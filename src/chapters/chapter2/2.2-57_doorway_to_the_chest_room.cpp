// The room before the chest room: its doorway leads into the room of shelves and the chest, the arrow on the
// right to the room of the snake column.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area doorway{120, 20, 140, 190};
void build(Room& room) {
    room.marksMap("map2-56");  // the three rooms 56, 57 and 61 share one tile of the map
    room.resumesHere();
    room.background("images/chapter2/2-57.jpg");
    room.exit({.area = doorway, .to = "2.2-58", .walk = Walk::indoors});
    const Area back = room.back({.to = "2.2-56", .walk = Walk::outdoors});
    room.back({.to = "2.2-61", .walk = Walk::outdoors, .arrow = BackArrow::smoothRight});
    room.hints({
        {scenes(58, 60), Point{195, 110}},
        {scenesBut(57), back},
    });
}

const RoomScene scene{"2.2-57", build};

}  // namespace
}  // namespace peakhaven
