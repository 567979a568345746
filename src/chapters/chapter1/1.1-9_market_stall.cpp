// The market stall on the hub square. Its fruit basket holds the matching-pair puzzle; the left arrow leads on to
// the west quarter.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area basket{115, 115, 110, 110};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-9.jpg");
    const Area back = room.back({.to = "1.1-8", .walk = Walk::outdoors});
    const Area left = room.back({.to = "1.1-11", .walk = Walk::outdoors, .arrow = BackArrow::smoothLeft});
    room.exit({.area = basket, .to = "1.1-10", .walk = Walk::outdoors});
    room.detail({230, 90, 190, 150}, "A bunch of wooden bowls and empty containers. Probably for sale.");
    room.hints({
        {scene(10), basket},
        {scenes(11, 21), left},
        {scenesUpTo(8), back},
        {scenesFrom(22), back},
        {step(9, "solve puzzle"), basket},
    });
}

const RoomScene scene{"1.1-9", build};

}  // namespace
}  // namespace peakhaven
