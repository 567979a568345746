// The crossroads north of the hub: the north courtyard to the left, the locked yard to the right.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area northCourtyard{0, 20, 240, 240};
constexpr Area lockedYard{300, 40, 160, 200};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-23.jpg");
    room.exit({.area = northCourtyard, .to = "3.3-30", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = lockedYard, .to = "3.3-24", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "3.3-6", .walk = Walk::outdoors});
    room.hints({
        {scenes(24, 29), Point{380, 180}},
        {scenesFrom(30), Point{80, 180}},
        {scenesUpTo(23), back},
    });
}

const RoomScene scene{"3.3-23", build};

}  // namespace
}  // namespace peakhaven
