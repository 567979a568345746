// The entry street of Hephaestus's district, where the opening talk ends. Left lies the hub square, right a street
// with a locked door.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toHub{0, 40, 280, 220};
constexpr Area toDoorStreet{280, 60, 200, 180};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-1.jpg");
    room.exit({.area = toHub, .to = "3.3-6", .walk = Walk::outdoors});
    room.exit({.area = toDoorStreet, .to = "3.3-2", .walk = Walk::outdoors});
    room.hints({
        {scenes(2, 5), Point{380, 160}},
        {scenesFrom(6), Point{120, 160}},
    });
}

const RoomScene scene{"3.3-1", build};

}  // namespace
}  // namespace peakhaven
