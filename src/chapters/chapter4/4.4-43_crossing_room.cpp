// The crossing room past the junction room: the bull door court lies to the left, the side room with the seaweed
// to the right.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toCourt{0, 40, 180, 250};
constexpr Area toSideRoom{240, 40, 240, 220};

void build(Room& room) {
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-43.jpg");
    room.exit({.area = toCourt, .to = "4.4-46", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toSideRoom, .to = "4.4-44", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "4.4-36", .walk = Walk::outdoors});
    room.hints({
        {scenes(44, 45), Point{410, 160}},
        {scenesFrom(46), Point{40, 160}},
        {scenesUpTo(45), back},
    });
}

const RoomScene scene{"4.4-43", build};

}  // namespace
}  // namespace peakhaven
