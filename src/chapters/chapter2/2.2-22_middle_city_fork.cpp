// The fork where the middle city begins: the left of the picture leads into the courtyard, the right on towards
// the way up to the upper city.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toCourtyard{0, 0, 270, 270};
constexpr Area toUpperFork{270, 0, 210, 270};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-22.jpg");
    const Area back = room.back({.to = "2.2-13", .walk = Walk::outdoors});
    room.exit({.area = toCourtyard, .to = "2.2-23", .walk = Walk::outdoors});
    room.exit({.area = toUpperFork, .to = "2.2-34", .walk = Walk::outdoors});
    room.hints({
        {scenes(23, 33), Point{100, 160}},
        {scenesFrom(34), Point{420, 170}},
        {scenesUpTo(21), back},
    });
}

const RoomScene scene{"2.2-22", build};

}  // namespace
}  // namespace peakhaven
