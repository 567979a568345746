// The entry square of Ares's part of the city, where the chapter's play begins. Ahead lies the central square,
// on the left the room with the locked door, and a small doorway in the middle leads into two side rooms. There is
// no way back.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area ahead{240, 0, 200, 240};
constexpr Area left{0, 60, 140, 220};
constexpr Area smallDoorway{180, 120, 60, 80};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-1.jpg");
    room.exit({.area = ahead, .to = "2.2-13", .walk = Walk::outdoors});
    room.exit({.area = left, .to = "2.2-2", .walk = Walk::outdoors});
    room.exit({.area = smallDoorway, .to = "2.2-10", .walk = Walk::outdoors});
    room.hints({
        {scenes(2, 9), Point{85, 150}},
        {scenes(10, 12), Point{210, 160}},
        {scenesFrom(13), Point{300, 140}},
    });
}

const RoomScene scene{"2.2-1", build};

}  // namespace
}  // namespace peakhaven
