// The crossroads beyond the plaza: the west houses to the left, the snake temple ahead, the well yard to the
// right, and a carving of Poseidon's symbol at the foot of the wall.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-10.jpg");
    room.exit({.area = {0, 40, 80, 180}, .to = "4.4-11", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = {80, 40, 200, 180}, .to = "4.4-22", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = {280, 20, 180, 240}, .to = "4.4-31", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = {60, 220, 120, 70}, .to = "4.4-0", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "4.4-8", .walk = Walk::outdoors});
    room.hints({
        {scenes(11, 21), Point{40, 140}},
        {scenes(22, 30), Point{180, 160}},
        {scenes(31, 35), Point{340, 140}},
        {scenesUpTo(10), back},
        {scenesFrom(36), back},
    });
}

const RoomScene scene{"4.4-10", build};

}  // namespace
}  // namespace peakhaven
