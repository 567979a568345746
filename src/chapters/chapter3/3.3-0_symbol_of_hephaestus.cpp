// The carving above the forge: the symbol of Hephaestus, a close look and nothing more. It keeps no key and is not
// a place to continue from.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.background("images/chapter3/3-0.jpg");
    const Area back = room.back({.to = "3.3-21"});
    room.detail({120, 40, 250, 220}, "This is a carving of the symbol of Hephaestus, the god of the forge.");
    room.hints({{scenesFrom(0), back}});
}

const RoomScene scene{"3.3-0", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
