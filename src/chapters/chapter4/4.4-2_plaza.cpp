// Poseidon's plaza: the trident door to the right, the way to the crossroads to the left, and the barrel rooms
// through the doorway in the middle.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toBarrelRooms{160, 40, 200, 170};
constexpr Area toCrossroads{0, 40, 160, 170};
constexpr Area toTridentDoor{360, 80, 120, 140};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-2.jpg");
    room.exit({.area = toBarrelRooms, .to = "4.4-36", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toCrossroads, .to = "4.4-8", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toTridentDoor, .to = "4.4-3", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "4.4-1", .walk = Walk::outdoors});
    room.hints({
        {scenes(3, 7), Point{420, 140}},
        {scenes(8, 35), Point{80, 160}},
        {scenesFrom(36), Point{240, 140}},
        {scenesUpTo(2), back},
    });
}

const RoomScene scene{"4.4-2", build};

}  // namespace
}  // namespace peakhaven
