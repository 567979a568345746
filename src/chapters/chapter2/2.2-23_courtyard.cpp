// The courtyard of the middle city, with four openings: to the gear's pot, to the key's pot, to the statue of Ares
// and to the chest rooms.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toGearPot{0, 80, 120, 180};
constexpr Area toKeyPot{120, 120, 100, 100};
constexpr Area toStatue{260, 120, 100, 120};
constexpr Area toChestRooms{390, 110, 90, 160};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-23.jpg");
    const Area back = room.back({.to = "2.2-22", .walk = Walk::outdoors});
    room.exit({.area = toGearPot, .to = "2.2-24", .walk = Walk::outdoors});
    room.exit({.area = toKeyPot, .to = "2.2-27", .walk = Walk::outdoors});
    room.exit({.area = toStatue, .to = "2.2-29", .walk = Walk::outdoors});
    room.exit({.area = toChestRooms, .to = "2.2-31", .walk = Walk::outdoors});
    room.hints({
        {scenes(24, 26), Point{60, 160}},
        {scenes(27, 28), Point{170, 170}},
        {scenes(29, 30), Point{310, 180}},
        {scenes(31, 33), Point{440, 180}},
        {scenesUpTo(23), back},
        {scenesFrom(34), back},
    });
}

const RoomScene scene{"2.2-23", build};

}  // namespace
}  // namespace peakhaven
