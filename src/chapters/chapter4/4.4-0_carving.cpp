// The carving at the foot of the crossroads' wall, close up. It records no resume scene: the game resumes at the
// crossroads.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.background("images/chapter4/4-0.jpg");
    room.detail({120, 40, 250, 220}, "This is a carving of the symbol of Poseidon, the god of the sea.");
    const Area back = room.back({.to = "4.4-10"});
    room.hints({
        {scenesUpTo(1'000'000), back},
    });
}

const RoomScene scene{"4.4-0", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
