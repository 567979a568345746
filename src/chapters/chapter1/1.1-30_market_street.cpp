// The market street off the north junction: the shop in the middle, a locked door on the right side.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area shop{185, 80, 110, 160};
constexpr Area rightSide{340, 40, 140, 210};
constexpr Area leftEdge{30, 40, 55, 220};
constexpr Area pillar{115, 30, 55, 230};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-30.jpg");
    room.exit({.area = shop, .to = "1.1-31", .walk = Walk::outdoors});
    room.exit({.area = rightSide, .to = "1.1-32", .walk = Walk::outdoors});
    const Area back = room.back({.to = "1.1-26", .walk = Walk::outdoors});
    room.details({
        {leftEdge, "There are some interesting shops down there."},
        {pillar, "That's a nice looking pillar."},
    });
    room.hints({
        {scene(31), shop},
        {scenesUpTo(29), back},
        {scenesFrom(40), back},
        {scenes(32, 39), rightSide},
    });
}

const RoomScene scene{"1.1-30", build};

}  // namespace
}  // namespace peakhaven
