// The room beyond the north courtyard: the way on to the chapter's gate, and the dig site where the light falls
// through the trees. Once the hole is dug it shows here too.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag holeDug{"3-38_holeDug"};
constexpr Area toGate{250, 0, 230, 220};
constexpr Area digSite{120, 140, 110, 90};

void build(Room& room) {
    room.owns({holeDug});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-37a.jpg");
    room.picture("images/chapter3/3-37b.jpg", Point{172, 194}, Size{94, 76}).setVisible(room.is(holeDug));
    room.exit({.area = toGate, .to = "3.3-39", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = digSite, .to = "3.3-38", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "3.3-30", .walk = Walk::outdoors});
    room.hints({
        {scene(38), Point{170, 180}},
        {scenesFrom(39), Point{380, 100}},
        {scenesUpTo(37), back},
    });
}

const RoomScene scene{"3.3-37", build};

}  // namespace
}  // namespace peakhaven
