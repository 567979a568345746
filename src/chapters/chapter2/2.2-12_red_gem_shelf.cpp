// A close look at the shelf, where the big red gem lies. The chest's lock in the middle city takes it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag gemOnShelf{"2-12_gemOnShelf", 1};

void build(Room& room) {
    room.owns({gemOnShelf});
    room.background("images/chapter2/2-12a.jpg");
    room.pickup({.present = gemOnShelf,
                 .item = "big red gem",
                 .step = {2, 12, "get gem"},
                 .area = {210, 240, 64, 40},
                 .emptyPatch = "images/chapter2/2-12b.jpg",
                 .found = "You've found a big red gem."});
    const Area back = room.back({.to = "2.2-11", .walk = Walk::indoors});
    room.hints({
        {scenesBut(12), back},
        {step(12, "get gem"), Point{240, 250}},
    });
}

const RoomScene scene{"2.2-12", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
