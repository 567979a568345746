// The hammer box key on the study's desk, close up. It records no resume scene: the game resumes in the study.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.owns({hammerBoxKeyThere});
    room.background("images/chapter3/3-29a.jpg");
    room.pickup({.present = hammerBoxKeyThere,
                 .item = "hammer box key",
                 .step = {3, 29, "get key"},
                 .picture = "images/chapter3/3-29b.jpg",
                 .area = {150, 100, 124, 100},
                 .found = "You've found a key."});
    const Area back = room.back({.to = "3.3-27"});
    room.hints({
        {scenesBut(29), back},
        {step(29, "get key"), Point{220, 140}},
    });
}

const RoomScene scene{"3.3-29", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
