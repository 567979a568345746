// The room at the top of the stairs, where a big rock lies on the ground: heavy enough to break a mirror. The way
// back goes down the stairs and straight on to the central square.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag rockOnGround{"2-18_rockOnGround", 1};

void build(Room& room) {
    room.owns({rockOnGround});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-18a.jpg");
    room.pickup({.present = rockOnGround,
                 .item = "rock",
                 .step = {2, 18, "get rock"},
                 .area = {215, 205, 76, 70},
                 .emptyPatch = "images/chapter2/2-18b.jpg",
                 .found = "You pick up a big rock."});
    const Area back = room.back({.to = "2.2-13", .walk = Walk::downstairs});
    room.hints({
        {scenesBut(18), back},
        {step(18, "get rock"), Point{255, 240}},
    });
}

const RoomScene scene{"2.2-18", build};

}  // namespace
}  // namespace peakhaven
