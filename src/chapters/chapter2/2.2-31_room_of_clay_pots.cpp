// The room of clay pots before the chest room.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

// A plain passage room with one way on, one way back and a detail to read.
constexpr Area toChestRoom{300, 40, 100, 180};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-31.jpg");
    const Area back = room.back({.to = "2.2-23", .walk = Walk::outdoors});
    room.exit({.area = toChestRoom, .to = "2.2-32", .walk = Walk::indoors});
    room.detail({100, 100, 100, 100}, "You check those clay pots, but don't find anything useful.");
    // The three rules cover every scene number once; the first points at 350, 120, inside the
    // exit's 300 to 400 by 40 to 220.
    room.hints({
        {scenes(32, 33), Point{350, 120}},
        {scenesUpTo(31), back},
        {scenesFrom(34), back},
    });
}

const RoomScene scene{"2.2-31", build};

}  // namespace
}  // namespace peakhaven
