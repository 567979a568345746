// The room of the flying machine: something to wonder at, and nothing to do.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-18.jpg");
    const Area back = room.back({.to = "3.3-17", .walk = Walk::outdoors});
    room.detail({80, 0, 330, 260}, "It looks like it might be some sort of flying machine.  Amazing!");
    room.hints({{scenesFrom(0), back}});
}

const RoomScene scene{"3.3-18", build};

}  // namespace
}  // namespace peakhaven
