// The scratches on the yard wall: the first part of the clue in three parts, copied into the notepad on the first
// look.
#include "chapters/chapter3/keys.h"
#include "chapters/chapter3/three_part_clue.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.owns({firstCluePart, secondCluePart, thirdCluePart});
    room.marksMap("map3-7");
    room.resumesAt("3.3-7");
    room.background("images/chapter3/3-8.jpg");
    const Area back = room.back({.to = "3.3-7", .walk = Walk::outdoors});
    giveCluePart(room, firstCluePart, {3, 8, "get clue"});
    room.hints({
        {scenesBut(8), back},
    });
}

const RoomScene scene{"3.3-8", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
