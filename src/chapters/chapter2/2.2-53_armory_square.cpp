// The Armory square, a crossroads: the hub behind, the west rooms to the left, the north wing ahead, and on the
// right the Armory door, where a guard stands until the military scroll has got the traveller past him.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag soldierGuarding{"2-53_soldierGuarding", 1};  // cleared by the guard's conversation
constexpr Area toWestRooms{30, 60, 240, 200};
constexpr Area toNorthWing{270, 60, 110, 160};
constexpr Area armoryDoor{380, 80, 100, 180};
void enterDoor(Room& room, Point at) {
    if (room.is(soldierGuarding)) {
        room.go("2.2-53soldier", Walk::outdoors, at);
    } else {
        room.go("2.2-54", Walk::indoors, at);
    }
}

void build(Room& room) {
    room.owns({soldierGuarding});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-53a.jpg");
    room.exit({.area = toWestRooms, .to = "2.2-56", .walk = Walk::outdoors});
    room.exit({.area = toNorthWing, .to = "2.2-69", .walk = Walk::outdoors});
    room.onTap(room.area(armoryDoor), [&room](Point at) { enterDoor(room, at); });
    // The guard covers the near end of the way to the north wing while he stands there.
    Node guard = room.picture("images/chapter2/2-53b.jpg", {375, 180}, {70, 140});
    guard.setVisible(room.is(soldierGuarding));
    room.onTap(guard, [&room](Point at) { enterDoor(room, at); });
    const Area back = room.back({.to = "2.2-37", .walk = Walk::outdoors});
    room.hints({
        {scenesUpTo(52), back},
        {scenes(54, 55), Point{420, 160}},
        {scenes(56, 68), Point{100, 160}},
        {scenesFrom(69), Point{330, 160}},
        {scene(53), Point{380, 170}},
    });
}

const RoomScene scene{"2.2-53", build};

}  // namespace
}  // namespace peakhaven
