// The yellow gear on the ground of the yard, seen close. Play resumes in the yard.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area gear{150, 180, 120, 90};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.owns({gearOnGround});
    room.marksMap("map2-65");
    room.resumesAt("2.2-65");
    room.background("images/chapter2/2-66a.jpg");
    room.pickup({.present = gearOnGround,
                 .item = "yellow gear",
                 .step = {2, 66, "get gear"},
                 .picture = "images/chapter2/2-66b.jpg",
                 .area = gear});
    room.back({.to = "2.2-65", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(66), backHint},
        {step(66, "get gear"), Point{210, 220}},
    });
}

const RoomScene scene{"2.2-66", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
