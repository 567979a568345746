// The room behind the locked door off the central square, with a table to look at closely. Its way back leads
// straight to the central square.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area table{60, 50, 360, 180};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-15.jpg");
    room.exit({.area = table, .to = "2.2-16", .walk = Walk::indoors});
    const Area back = room.back({.to = "2.2-13", .walk = Walk::outdoors});
    room.hints({
        {scene(16), Point{190, 120}},
        {scenesBut(16), back},
    });
}

const RoomScene scene{"2.2-15", build};

}  // namespace
}  // namespace peakhaven
