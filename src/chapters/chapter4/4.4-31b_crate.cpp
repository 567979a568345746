// The crate in the well yard, close up, with a corkscrew lying on its lid.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag corkscrewOnCrate{"4-31_corkscrewOnCrate", 1};

void build(Room& room) {
    room.owns({corkscrewOnCrate});
    room.marksMap("map4-31");
    room.resumesHere();
    room.background("images/chapter4/4-31a.jpg");
    room.pickup({.present = corkscrewOnCrate,
                 .item = "corkscrew",
                 .step = {4, 31, "get corkscrew"},
                 .picture = "images/chapter4/4-31b.jpg",
                 .area = {165, 150, 90, 80}});
    const Area back = room.back({.to = "4.4-31", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(31), back},
        {step(31, "get corkscrew"), Point{210, 190}},
    });
}

const RoomScene scene{"4.4-31b", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
