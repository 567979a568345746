// The room west of the Armory square, joined to the gate court. Its doorways lie side by side: the far left one
// to the room before the chest room, the next to the room of the snake column, the wide one on the right to the
// gate court.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toChestRooms{0, 100, 70, 120};
constexpr Area toColumnRoom{100, 90, 90, 120};
constexpr Area toGateCourt{210, 30, 270, 200};
void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-56.jpg");
    room.exit({.area = toChestRooms, .to = "2.2-57", .walk = Walk::outdoors});
    room.exit({.area = toColumnRoom, .to = "2.2-61", .walk = Walk::outdoors});
    room.exit({.area = toGateCourt, .to = "2.2-64", .walk = Walk::outdoors});
    const Area back = room.back({.to = "2.2-53", .walk = Walk::outdoors});
    room.hints({
        {scenesUpTo(55), back},
        {scenes(57, 60), Point{10, 150}},
        {scenes(61, 63), Point{140, 150}},
        {scenes(64, 68), Point{300, 140}},
        {scenesFrom(69), back},
    });
}

const RoomScene scene{"2.2-56", build};

}  // namespace
}  // namespace peakhaven
