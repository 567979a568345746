// The first room on the way to the pot that holds the tan gear; the pot stands further in.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area furtherIn{60, 0, 360, 270};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-24.jpg");
    const Area back = room.back({.to = "2.2-23", .walk = Walk::outdoors});
    room.exit({.area = furtherIn, .to = "2.2-25"});
    room.hints({
        {scenes(25, 26), Point{240, 160}},
        {scenesUpTo(24), back},
        {scenesFrom(27), back},
    });
}

const RoomScene scene{"2.2-24", build};

}  // namespace
}  // namespace peakhaven
