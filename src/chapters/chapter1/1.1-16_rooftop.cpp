// The rooftop above the high wall, where a pair of scissors lies.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

// Ties the scissors to the scissorsOnRoof flag, which the west courtyard also reads to choose its
// view of the roof, so the pickup here shows there too. Hints point at the scissors for scene 16's
// own step and back for the other scenes.
void build(Room& room) {
    room.owns({scissorsOnRoof});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-16a.jpg");
    constexpr Area scissors{70, 130, 100, 80};
    room.pickup({.present = scissorsOnRoof,
                 .item = "scissors",
                 .step = {1, 16, "get scissors"},
                 .picture = "images/chapter1/1-16b.jpg",
                 .area = scissors,
                 .found = "You found a pair of scissors."});
    const Area back = room.back({.to = "1.1-15", .walk = Walk::ladder});
    room.hints({
        {scenesBut(16), back},
        {step(16, "get scissors"), scissors},
    });
}

const RoomScene scene{"1.1-16", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
