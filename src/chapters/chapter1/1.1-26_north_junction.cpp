// The north junction, where the way up from the hub square enters the upper city. The way ahead leads to the
// east courtyard, the passage on the left to the corridor of the painting room, the right side to the market
// street.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area wayAhead{185, 80, 110, 150};
constexpr Area leftPassage{30, 70, 110, 200};
constexpr Area rightSide{340, 70, 140, 180};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-26.jpg");
    room.exit({.area = wayAhead, .to = "1.1-40", .walk = Walk::outdoors});
    room.exit({.area = leftPassage, .to = "1.1-27", .walk = Walk::outdoors});
    room.exit({.area = rightSide, .to = "1.1-30", .walk = Walk::outdoors});
    const Area back = room.back({.to = "1.1-8", .walk = Walk::outdoors});
    room.hints({
        {scenesFrom(40), wayAhead},
        {scenesUpTo(25), back},
        {scenes(27, 29), leftPassage},
        {scenes(30, 39), rightSide},
    });
}

const RoomScene scene{"1.1-26", build};

}  // namespace
}  // namespace peakhaven
