// The butcher's bowl, seen close: a black magnet lies in it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag magnetInBowl{"2-39_magnetInBowl", 1};
constexpr Area magnet{192, 112, 60, 60};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.owns({magnetInBowl});
    room.resumesHere();
    room.background("images/chapter2/2-39a.jpg");
    room.pickup({.present = magnetInBowl,
                 .item = "black magnet",
                 .step = {2, 39, "get magnet"},
                 .picture = "images/chapter2/2-39b.jpg",
                 .area = magnet,
                 .found = "You've found a black magnet."});
    room.back({.to = "2.2-38", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(39), backHint},
        {step(39, "get magnet"), Point{225, 140}},
    });
}

const RoomScene scene{"2.2-39", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
