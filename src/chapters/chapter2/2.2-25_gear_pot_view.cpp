// The pot with the tan gear seen from nearer, before it is looked into.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area intoThePot{60, 0, 360, 270};

void build(Room& room) {
    room.resumesHere();
    room.background("images/chapter2/2-25.jpg");
    const Area back = room.back({.to = "2.2-24"});
    room.exit({.area = intoThePot, .to = "2.2-26"});
    room.hints({
        {scene(26), Point{170, 190}},
        {scenesBut(26), back},
    });
}

const RoomScene scene{"2.2-25", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
