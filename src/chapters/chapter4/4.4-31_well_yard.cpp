// The well yard off the crossroads: the well on the left, the crate at the front, and up the steps the locked
// door of the house behind.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-31.jpg");
    room.exit({.area = {200, 0, 250, 200}, .to = "4.4-33", .walk = Walk::upstairs});
    room.exit({.area = {0, 120, 140, 190}, .to = "4.4-32", .walk = Walk::outdoors});
    room.exit({.area = {300, 200, 140, 120}, .to = "4.4-31b", .walk = Walk::outdoors});
    const Area back = room.back({.to = "4.4-10", .walk = Walk::outdoors});
    room.hints({
        {scene(32), Point{60, 220}},
        {scenes(33, 35), Point{380, 60}},
        {scenesBut(31), back},
        {step(31, "get corkscrew"), Point{360, 260}},
    });
}

const RoomScene scene{"4.4-31", build};

}  // namespace
}  // namespace peakhaven
