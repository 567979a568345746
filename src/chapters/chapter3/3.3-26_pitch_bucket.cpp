// The bucket of black pitch in the smithy, close up. The game resumes in the smithy.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag pitchInBucket{"3-26_pitchInBucket", 1};

void build(Room& room) {
    room.owns({pitchInBucket});
    room.resumesAt("3.3-25");
    room.background("images/chapter3/3-26a.jpg");
    room.pickup({.present = pitchInBucket,
                 .item = "pitch",
                 .step = {3, 26, "get pitch"},
                 .picture = "images/chapter3/3-26b.jpg",
                 .area = {194, 0, 280, 320},
                 .found = "You find a small bucket of black pitch."});
    const Area back = room.back({.to = "3.3-25"});
    room.hints({
        {scenesBut(26), back},
        {step(26, "get pitch"), Point{320, 140}},
    });
}

const RoomScene scene{"3.3-26", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
