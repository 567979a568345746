// The centre drawer of the chest, open: a green crystal and a big metal ring lie in it. The game resumes here, in
// the house's place on the map.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Point crystalHint{310, 210};
constexpr Point ringHint{176, 126};

void build(Room& room) {
    room.owns({crystalInDrawer, ringInDrawer});
    room.marksMap("map4-14");
    room.resumesHere();
    room.background("images/chapter4/4-16.jpg");
    room.pickup({.present = crystalInDrawer,
                 .item = "green crystal",
                 .step = {4, 16, "get crystal"},
                 .picture = "images/chapter4/4-16c.jpg",
                 .area = {282, 186, 60, 50},
                 .tapArea = Area{280, 170, 60, 70}});
    room.pickup({.present = ringInDrawer,
                 .item = "ring",
                 .step = {4, 16, "get ring"},
                 .picture = "images/chapter4/4-16b.jpg",
                 .area = {133, 81, 90, 90},
                 .found = "You found a big metal ring.",
                 .tapArea = Area{140, 80, 80, 90}});
    const Area back = room.back({.to = "4.4-14", .walk = Walk::indoors});
    room.hints({
        {scenesBut(16), back},
        {step(16, "get crystal"), crystalHint},
        {step(16, "get ring"), ringHint},
    });
}

const RoomScene scene{"4.4-16", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
