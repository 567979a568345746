// Inside the pot lies the key that opens the locked door off the central square.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag keyInPot{"2-28_keyInPot", 1};

void build(Room& room) {
    room.owns({keyInPot});
    room.background("images/chapter2/2-28a.jpg");
    room.pickup({.present = keyInPot,
                 .item = "key from the pot",
                 .step = {2, 28, "get key"},
                 .area = {194, 74, 70, 112},
                 .emptyPatch = "images/chapter2/2-28b.jpg",
                 .found = "You've found a key."});
    const Area back = room.back({.to = "2.2-27"});
    room.hints({
        {scenesBut(28), back},
        {step(28, "get key"), Point{230, 130}},
    });
}

const RoomScene scene{"2.2-28", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
