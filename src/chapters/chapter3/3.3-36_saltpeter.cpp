// The saltpeter on the floor of the room behind the door, close up.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.owns({saltpeterOnFloor});
    room.resumesHere();
    room.background("images/chapter3/3-36a.jpg");
    room.pickup({.present = saltpeterOnFloor,
                 .item = "saltpeter",
                 .step = {3, 36, "get saltpeter"},
                 .picture = "images/chapter3/3-36b.jpg",
                 .area = {64, 12, 300, 306}});
    const Area back = room.back({.to = "3.3-34"});
    room.hints({
        {scenesBut(36), back},
        {step(36, "get saltpeter"), Point{230, 160}},
    });
}

const RoomScene scene{"3.3-36", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
