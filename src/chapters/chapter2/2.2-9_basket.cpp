// The basket in the storeroom, where the big green gem lies. The chest's lock in the middle city takes it.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.owns({gemInBasket});
    room.background("images/chapter2/2-9a.jpg");
    room.pickup({.present = gemInBasket,
                 .item = "big green gem",
                 .step = {2, 9, "get gem"},
                 .area = {147, 94, 128, 128},
                 .emptyPatch = "images/chapter2/2-9b.jpg",
                 .found = "You've found a big green gem."});
    const Area back = room.back({.to = "2.2-8", .walk = Walk::indoors});
    room.hints({
        {scenesBut(9), back},
        {step(9, "get gem"), Point{210, 160}},
    });
}

const RoomScene scene{"2.2-9", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
