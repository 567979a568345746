// The arrival street, where a new game begins. The way ahead leads to the hub square, the left side to a house,
// the right side to a side street.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area wayAhead{180, 110, 120, 160};
constexpr Area leftSide{35, 110, 110, 160};
constexpr Area rightSide{345, 120, 90, 140};
constexpr Area farView{190, 60, 100, 50};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-1.jpg");
    room.exit({.area = wayAhead, .to = "1.1-8", .walk = Walk::outdoors});
    room.exit({.area = leftSide, .to = "1.1-2", .walk = Walk::outdoors});
    room.exit({.area = rightSide, .to = "1.1-5", .walk = Walk::outdoors});
    room.detail(farView, "You can see Peakhaven in the distance.");
    room.hints({
        {scenes(2, 4), leftSide},
        {scenes(5, 7), rightSide},
        {scenesFrom(8), wayAhead},
    });
}

const RoomScene scene{"1.1-1", build};

}  // namespace
}  // namespace peakhaven
