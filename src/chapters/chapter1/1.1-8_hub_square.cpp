// The hub square, where the lower city's ways meet: the stall and the west quarter on the left, the east house on
// the right, the way up to the upper city ahead, the arrival street behind. Its hints point to the area of the
// next step.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area farView{190, 20, 100, 70};
constexpr Area wayUp{190, 90, 100, 120};
constexpr Area owlEmblem{190, 212, 100, 56};
constexpr Area stall{50, 160, 120, 80};
constexpr Area leftEdge{0, 110, 44, 120};
constexpr Area rightEdge{436, 110, 44, 120};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-8.jpg");
    const Area back = room.back({.to = "1.1-1", .walk = Walk::outdoors});
    room.exit({.area = wayUp, .to = "1.1-26", .walk = Walk::outdoors});
    room.exit({.area = owlEmblem, .to = "1.1-0", .walk = Walk::outdoors});
    room.exit({.area = stall, .to = "1.1-9", .walk = Walk::outdoors});
    room.exit({.area = leftEdge, .to = "1.1-11", .walk = Walk::outdoors});
    room.exit({.area = rightEdge, .to = "1.1-22", .walk = Walk::outdoors});
    room.detail(farView, "You can see Peakhaven in the distance.");
    room.hints({
        {scenes(9, 10), stall},
        {scenes(11, 21), leftEdge},
        {scenes(22, 25), rightEdge},
        {scenesFrom(26), wayUp},
        {scenesUpTo(7), back},
    });
}

const RoomScene scene{"1.1-8", build};

}  // namespace
}  // namespace peakhaven
