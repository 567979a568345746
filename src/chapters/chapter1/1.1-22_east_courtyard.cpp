// The courtyard of the east house, off the hub square's east edge. Its door, with the pedestal beside it, is
// looked at close up; once the stone owl stands there, it is drawn here too.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area door{180, 70, 120, 180};

void build(Room& room) {
    room.owns({owlOnPedestal});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-22a.jpg");
    room.picture("images/chapter1/1-22b.jpg", {185, 120, 60, 86}).setVisible(room.is(owlOnPedestal));
    room.exit({.area = door, .to = "1.1-23", .walk = Walk::outdoors});
    const Area back = room.back({.to = "1.1-8", .walk = Walk::outdoors});
    room.details({
        {{50, 60, 110, 80}, "You can't see much through the window."},
        {{320, 170, 110, 80}, "Looks like a empty fountain. Nothing in it."},
        {{330, 40, 110, 110}, "There doesn't seem to be anything back there. It's a dead end."},
    });
    room.hints({
        {scenes(23, 25), door},
        {scenesUpTo(21), back},
        {scenesFrom(26), back},
    });
}

const RoomScene scene{"1.1-22", build};

}  // namespace
}  // namespace peakhaven
