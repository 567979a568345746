// The table with the ruby apple, in the shade that darkens the whole close-up.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area apple{195, 120, 90, 80};

void build(Room& room) {
    room.owns({appleOnTable});
    room.resumesHere();
    room.background("images/chapter2/2-36_background.jpg");
    // The apple is taken without a word: the picture pick-up, but for its found text.
    room.pickup({.present = appleOnTable,
                 .item = "ruby apple",
                 .step = {2, 36, "get apple"},
                 .picture = "images/chapter2/2-36_ruby-apple.png",
                 .area = apple});
    room.background("images/chapter2/2-36_shadow.png").setBlend(Blend::multiply);
    const Area back = room.back({.to = "2.2-35", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(36), back},
        {step(36, "get apple"), Point{240, 160}},
    });
}

const RoomScene scene{"2.2-36", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
