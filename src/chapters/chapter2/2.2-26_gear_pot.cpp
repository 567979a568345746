// Inside the pot lies the tan gear. The way back skips the nearer view.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag gearInPot{"2-26_gearInPot", 1};

void build(Room& room) {
    room.owns({gearInPot});
    room.background("images/chapter2/2-26a.jpg");
    room.pickup({.present = gearInPot,
                 .item = "tan gear",
                 .step = {2, 26, "get gear"},
                 .area = {215, 135, 56, 56},
                 .emptyPatch = "images/chapter2/2-26b.jpg",
                 .found = "You've found a gear."});
    const Area back = room.back({.to = "2.2-24"});
    room.hints({
        {scenesBut(26), back},
        {step(26, "get gear"), Point{240, 160}},
    });
}

const RoomScene scene{"2.2-26", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
