// The open chest, with the purple gear for the gear-train door.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

// Offers a single item to take. The flag starts at 1, and build() passes it to the room's pickup
// with the item, step and picture, so no tap handler is written here.
constexpr Flag gearInChest{"2-60_gearInChest", 1};
// Spans x 210 to 340 and y 80 to 210, so the hint at 275, 130 falls inside.
constexpr Area gear{210, 80, 130, 130};
void build(Room& room) {
    room.owns({gearInChest});
    room.resumesHere();
    room.background("images/chapter2/2-60a.jpg");
    room.pickup({.present = gearInChest,
                 .item = "purple gear",
                 .step = {2, 60, "get gear"},
                 .picture = "images/chapter2/2-60b.jpg",
                 .area = gear,
                 .found = "You've found a gear."});
    const Area back = room.back({.to = "2.2-58", .walk = Walk::indoors});
    room.hints({
        {scenesBut(60), back},
        {step(60, "get gear"), Point{275, 130}},
    });
}

const RoomScene scene{"2.2-60", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
