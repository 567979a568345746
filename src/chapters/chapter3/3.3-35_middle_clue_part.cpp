// The scratches on the wall of the room behind the door: the middle part of the clue in three parts, copied into
// the notepad on the first look.
#include "chapters/chapter3/keys.h"
#include "chapters/chapter3/three_part_clue.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.owns({firstCluePart, secondCluePart, thirdCluePart});
    room.resumesHere();
    room.background("images/chapter3/3-35.jpg");
    const Area back = room.back({.to = "3.3-34", .walk = Walk::outdoors});
    giveCluePart(room, secondCluePart, {3, 35, "get clue"});
    room.hints({
        {scenesBut(35), back},
    });
}

const RoomScene scene{"3.3-35", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
