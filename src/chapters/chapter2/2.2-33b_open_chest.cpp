// The open chest, with the chest key in it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag keyInChest{"2-33_keyInChest", 1};

void build(Room& room) {
    room.owns({keyInChest});
    room.resumesHere();
    room.background("images/chapter2/2-33e.jpg");
    room.pickup({.present = keyInChest,
                 .item = "chest key",
                 .step = {2, 33, "get key"},
                 .area = {85, 102, 100, 56},
                 .emptyPatch = "images/chapter2/2-33f.jpg",
                 .found = "You've found a key."});
    const Area back = room.back({.to = "2.2-32", .walk = Walk::indoors});
    room.hints({
        {scenesBut(33), back},
        {step(33, "get key"), Point{140, 120}},
    });
}

const RoomScene scene{"2.2-33b", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
