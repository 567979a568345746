// The barrel in the corner of the room behind the yard's door, close up: a yellow crystal lies beside it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag gemByBarrel{"4-35_gemByBarrel", 1};

void build(Room& room) {
    room.owns({gemByBarrel});
    room.marksMap("map4-34");
    room.resumesHere();
    room.background("images/chapter4/4-35.jpg");
    room.pickup({.present = gemByBarrel,
                 .item = "yellow crystal",
                 .step = {4, 35, "get crystal"},
                 .picture = "images/chapter4/4-35b.jpg",
                 .area = {162, 162, 60, 60},
                 .tapArea = Area{150, 150, 80, 80}});
    const Area back = room.back({.to = "4.4-34", .walk = Walk::indoors});
    room.hints({
        {scenesBut(35), back},
        {step(35, "get crystal"), Point{190, 190}},
    });
}

const RoomScene scene{"4.4-35", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
