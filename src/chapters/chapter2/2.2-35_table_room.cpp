// The table room off the fork; the ruby apple lies on its table.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area table{105, 100, 280, 160};

void build(Room& room) {
    room.owns({appleOnTable});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-35.jpg");
    const Area back = room.back({.to = "2.2-34", .walk = Walk::outdoors});
    room.exit({.area = table, .to = "2.2-36", .walk = Walk::outdoors});
    room.hints({
        {scene(36), Point{260, 180}},
        {scenesBut(36), back},
    });
}

const RoomScene scene{"2.2-35", build};

}  // namespace
}  // namespace peakhaven
