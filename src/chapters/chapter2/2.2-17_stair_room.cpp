// Right of the central square's middle, a room whose stairs climb to the room where the big rock lies.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area stairs{0, 0, 250, 320};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-17.jpg");
    room.exit({.area = stairs, .to = "2.2-18", .walk = Walk::upstairs});
    // The back arrow lies over the foot of the stairs and takes the touches there.
    const Area back = room.back({.to = "2.2-13", .walk = Walk::outdoors});
    room.hints({
        {scene(18), Point{120, 140}},
        {scenesBut(18), back},
    });
}

const RoomScene scene{"2.2-17", build};

}  // namespace
}  // namespace peakhaven
