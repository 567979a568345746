// The floor of the jigsaw room, close up, where the blue crystal lies. The game resumes here, in the room's place
// on the map.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag crystalOnFloor{"4-20_gemOnFloor", 1};

void build(Room& room) {
    room.owns({crystalOnFloor});
    room.marksMap("map4-20");
    room.resumesHere();
    room.background("images/chapter4/4-20c.jpg");
    room.pickup({.present = crystalOnFloor,
                 .item = "blue crystal",
                 .step = {4, 20, "get crystal"},
                 .picture = "images/chapter4/4-20d.jpg",
                 .area = {261, 189, 50, 50},
                 .tapArea = Area{250, 170, 70, 80}});
    const Area back = room.back({.to = "4.4-20", .walk = Walk::indoors});
    room.hints({
        {scenesBut(20), back},
        {step(20, "get crystal"), Point{290, 215}},
    });
}

const RoomScene scene{"4.4-20b", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
