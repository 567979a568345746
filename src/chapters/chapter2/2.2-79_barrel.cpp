// The barrel of the storeroom, close up, with the grape barrel key in it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag keyInBarrel{"2-79_keyInBarrel", 1};
constexpr Area key{185, 160, 70, 100};
void build(Room& room) {
    room.owns({keyInBarrel});
    room.resumesHere();
    room.background("images/chapter2/2-79a.jpg");
    room.pickup({.present = keyInBarrel,
                 .item = "grape barrel key",
                 .step = {2, 79, "get key"},
                 .picture = "images/chapter2/2-79b.jpg",
                 .area = key,
                 .found = "You've found a key."});
    const Area back = room.back({.to = "2.2-78", .walk = Walk::indoors});
    room.hints({
        {scenesBut(79), back},
        {step(79, "get key"), Point{220, 200}},
    });
}

const RoomScene scene{"2.2-79", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
