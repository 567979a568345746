// The street of three doors off the east courtyard: the carving door on the left, Athena's shrine in the
// middle, the bath-house on the right.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area leftDoor{40, 80, 100, 170};
constexpr Area middleDoor{190, 75, 100, 170};
constexpr Area rightDoor{340, 80, 100, 170};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-44.jpg");
    room.exit({.area = leftDoor, .to = "1.1-45", .walk = Walk::outdoors});
    room.exit({.area = middleDoor, .to = "1.1-48", .walk = Walk::outdoors});
    room.exit({.area = rightDoor, .to = "1.1-50", .walk = Walk::outdoors});
    const Area back = room.back({.to = "1.1-40", .walk = Walk::outdoors});
    room.hints({
        {scenes(45, 47), leftDoor},
        {scenes(48, 49), middleDoor},
        {scenes(50, 52), rightDoor},
        {scenesFrom(53), back},
        {scenesUpTo(43), back},
    });
}

const RoomScene scene{"1.1-44", build};

}  // namespace
}  // namespace peakhaven
