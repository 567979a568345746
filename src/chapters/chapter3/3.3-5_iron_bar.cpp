// The stump beside the grinding wheel, with a bar of iron lying on it.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area bar{163, 63, 200, 170};

void build(Room& room) {
    room.owns({barOnStump});
    room.resumesHere();
    room.background("images/chapter3/3-5a.jpg");
    room.pickup({.present = barOnStump,
                 .item = "iron bar",
                 .step = {3, 5, "get bar"},
                 .picture = "images/chapter3/3-5b.jpg",
                 .area = bar,
                 .found = "You pick up a bar of iron."});
    const Area back = room.back({.to = "3.3-4", .walk = Walk::indoors});
    room.hints({
        {scenesBut(5), back},
        {step(5, "get bar"), Point{260, 150}},
    });
}

const RoomScene scene{"3.3-5", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
