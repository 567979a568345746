// The fork where the way goes up into the upper city, with the table room aside on the right.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area wayUp{80, 0, 230, 260};
constexpr Area toTableRoom{310, 140, 110, 120};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-34.jpg");
    const Area back = room.back({.to = "2.2-22", .walk = Walk::outdoors});
    room.exit({.area = wayUp, .to = "2.2-37", .walk = Walk::outdoors});
    room.exit({.area = toTableRoom, .to = "2.2-35", .walk = Walk::outdoors});
    room.hints({
        {scenes(35, 36), Point{360, 200}},
        {scenesFrom(37), Point{210, 180}},
        {scenesUpTo(34), back},
    });
}

const RoomScene scene{"2.2-34", build};

}  // namespace
}  // namespace peakhaven
