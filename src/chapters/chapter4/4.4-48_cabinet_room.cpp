// The room behind the bull door, with a cabinet high on its back wall.
#include "chapters/chapter4/keys.h"

namespace peakhaven {
namespace {

constexpr Area cabinet{200, 0, 140, 120};

void build(Room& room) {
    room.owns({cabinetOpen});
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-48a.jpg");
    room.picture("images/chapter4/4-48b.jpg", {287, 50}, {110, 100}).setVisible(room.is(cabinetOpen));
    room.exit({.area = cabinet, .to = "4.4-49", .walk = Walk::indoors});
    const Area back = room.back({.to = "4.4-47", .walk = Walk::indoors});
    room.hints({
        {scene(49), Point{260, 30}},
        {scenesBut(49), back},
    });
}

const RoomScene scene{"4.4-48", build};

}  // namespace
}  // namespace peakhaven
