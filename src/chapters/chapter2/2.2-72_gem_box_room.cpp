// The room of the gem box, behind the door that took the knob. The box leads to its memory puzzle, also once it
// stands open.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area gemBox{110, 120, 110, 70};
void build(Room& room) {
    room.owns({gemBoxSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-72a.jpg");
    room.picture("images/chapter2/2-72b.jpg", gemBox).setVisible(room.is(gemBoxSolved));
    room.exit({.area = gemBox, .to = "2.2-73", .touch = true});
    const Area back = room.back({.to = "2.2-69", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(73), back},
        {scene(73), Point{170, 150}},
    });
}

const RoomScene scene{"2.2-72", build};

}  // namespace
}  // namespace peakhaven
