// The ladder down from the hatch into the dark under the temple.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area wayDown{100, 40, 280, 230};

void build(Room& room) {
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-25.jpg");
    room.exit({.area = wayDown, .to = "4.4-26", .walk = Walk::ladder, .touch = true});
    const Area back = room.back({.to = "4.4-24", .walk = Walk::outdoors});
    room.hints({
        {scenes(26, 30), Point{240, 160}},
        {scenesUpTo(1'000'000), back},
    });
}

const RoomScene scene{"4.4-25", build};

}  // namespace
}  // namespace peakhaven
