// The barrel in the seaweed room, seen close: the trident stands in it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag tridentInBarrel{"4-45_tridentInBarrel", 1};
constexpr Area trident{206, 125, 70, 70};
constexpr Area tridentTouch{200, 110, 80, 90};

void build(Room& room) {
    room.owns({tridentInBarrel});
    room.resumesHere();
    room.marksMap("map4-44");
    // The barrel is the same kind as the one by the crab.
    room.background("images/chapter4/4-39a.jpg");
    room.pickup({.present = tridentInBarrel,
                 .item = "trident",
                 .step = {4, 45, "get trident"},
                 .picture = "images/chapter4/4-45b.jpg",
                 .area = trident,
                 .tapArea = tridentTouch});
    const Area back = room.back({.to = "4.4-44", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(45), back},
        {step(45, "get trident"), Point{240, 160}},
    });
}

const RoomScene scene{"4.4-45", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
