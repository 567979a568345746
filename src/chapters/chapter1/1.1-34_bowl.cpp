// The bowl of the cabinet room, with a big purple gem in it: the first gem of the cabinet lock.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag gemInBowl{"1-34_gemInBowel", 1};
constexpr Area gem{213, 135, 54, 50};

void build(Room& room) {
    room.owns({gemInBowl});
    room.resumesHere();
    room.background("images/chapter1/1-34a.jpg");
    room.pickup({.present = gemInBowl,
                 .item = "purple gem",
                 .step = {1, 34, "get gem 1"},
                 .picture = "images/chapter1/1-34b.jpg",
                 .area = gem,
                 .found = "You found a big purple gem."});
    const Area back = room.back({.to = "1.1-33"});
    room.hints({
        {scenesBut(34), back},
        {step(34, "get gem 1"), gem},
    });
}

const RoomScene scene{"1.1-34", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
