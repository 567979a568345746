// Between the plaza and the crossroads, with the giant oyster on the shore to the right.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toCrossroads{0, 0, 280, 220};
constexpr Area toOyster{280, 40, 140, 180};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-8.jpg");
    room.exit({.area = toCrossroads, .to = "4.4-10", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toOyster, .to = "4.4-9", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "4.4-2", .walk = Walk::outdoors});
    room.hints({
        {scene(9), Point{340, 140}},
        {scenes(10, 35), Point{160, 100}},
        {scenesFrom(-1'000'000), back},
    });
}

const RoomScene scene{"4.4-8", build};

}  // namespace
}  // namespace peakhaven
