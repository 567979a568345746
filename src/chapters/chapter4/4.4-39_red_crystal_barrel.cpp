// The open barrel in the barrel room, close up, with a red crystal inside.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag gemInBarrel{"4-39_gemInBarrel", 1};

void build(Room& room) {
    room.owns({gemInBarrel});
    room.marksMap("map4-38");
    room.resumesHere();
    room.background("images/chapter4/4-39a.jpg");
    room.pickup({.present = gemInBarrel,
                 .item = "red crystal",
                 .step = {4, 39, "get crystal"},
                 .picture = "images/chapter4/4-39b.jpg",
                 .area = {288, 186, 44, 44},
                 .tapArea = Area{280, 170, 60, 70}});
    const Area back = room.back({.to = "4.4-38", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(39), back},
        {step(39, "get crystal"), Point{310, 210}},
    });
}

const RoomScene scene{"4.4-39", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
