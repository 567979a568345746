// The room inside the house on the arrival street. The doorway at its right edge leads to the disk-swap puzzle.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area doorway{425, 50, 50, 200};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-3.jpg");
    const Area back = room.back({.to = "1.1-2", .walk = Walk::outdoors});
    room.exit({.area = doorway, .to = "1.1-4", .walk = Walk::indoors});
    room.details({
        {{170, 20, 140, 80}, "That's a nice painting."},
        {{20, 180, 130, 80}, "Looks like a little table and an empty pot."},
        {{170, 120, 140, 110}, "Some oils, and grains. Nothing interesting."},
        {{320, 180, 90, 75}, "Just a basket of limes. You don't need any of those."},
    });
    room.hints({
        {scene(4), doorway},
        {scenesFrom(5), back},
        {scenesUpTo(2), back},
        {step(3, "solve puzzle"), doorway},
    });
}

const RoomScene scene{"1.1-3", build};

}  // namespace
}  // namespace peakhaven
