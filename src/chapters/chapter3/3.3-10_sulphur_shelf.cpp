// The shelf of the workshop with a lump of sulphur on it.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area lump{115, 45, 260, 260};

void build(Room& room) {
    room.owns({sulphurOnShelf});
    room.resumesHere();
    room.background("images/chapter3/3-10a.jpg");
    room.pickup({.present = sulphurOnShelf,
                 .item = "sulphur",
                 .step = {3, 10, "get sulphur"},
                 .picture = "images/chapter3/3-10b.jpg",
                 .area = lump});
    const Area back = room.back({.to = "3.3-9"});
    room.hints({
        {scenesBut(10), back},
        {step(10, "get sulphur"), Point{230, 160}},
    });
}

const RoomScene scene{"3.3-10", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
