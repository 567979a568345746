// The house behind the side street's door, with a painting on the wall and a doorway into the room beyond.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-18.jpg");
    room.exit({.area = {290, 110, 110, 160}, .to = "4.4-20", .walk = Walk::indoors, .touch = true});
    room.detail({140, 30, 140, 150}, "Nice painting. But nothing special.");
    const Area back = room.back({.to = "4.4-17", .walk = Walk::outdoors});
    room.hints({
        {scenes(20, 21), Point{350, 190}},
        {scenesUpTo(19), back},
        {scenesFrom(22), back},
    });
}

const RoomScene scene{"4.4-18", build};

}  // namespace
}  // namespace peakhaven
