// Athena's shrine behind the middle door of the street: her statue over an altar.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area altar{180, 160, 120, 100};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-48.jpg");
    room.exit({.area = altar, .to = "1.1-49", .walk = Walk::outdoors});
    const Area back = room.back({.to = "1.1-44", .walk = Walk::outdoors});
    room.detail({185, 15, 110, 135}, "Looks like a statue and altar for Athena.");
    room.hints({
        {scene(49), altar},
        {scenesFrom(50), back},
        {scenesUpTo(47), back},
    });
}

const RoomScene scene{"1.1-48", build};

}  // namespace
}  // namespace peakhaven
