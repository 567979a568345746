// The yard before the workshop. Something is scratched on the wall by the door.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area workshop{120, 70, 210, 200};
constexpr Area scratches{330, 100, 100, 100};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-7.jpg");
    room.exit({.area = workshop, .to = "3.3-9", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = scratches, .to = "3.3-8", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "3.3-6", .walk = Walk::outdoors});
    room.hints({
        {scenes(9, 11), Point{260, 160}},
        {scene(8), Point{380, 140}},
        {scenesUpTo(7), back},
        {scenesFrom(12), back},
    });
}

const RoomScene scene{"3.3-7", build};

}  // namespace
}  // namespace peakhaven
