// The statue of Ares, with his altar below it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toAltar{200, 210, 140, 80};
constexpr Point shiftedBackHint{160, 300};  // the arrow itself, not the middle of its touch area

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-29.jpg");
    // The altar fills the bottom middle, so the way back stands left of it.
    room.back({.to = "2.2-23", .walk = Walk::outdoors, .arrow = BackArrow::smoothShifted});
    room.exit({.area = toAltar, .to = "2.2-30"});
    room.detail({160, 0, 140, 210}, "This must be a statue of Ares, the god of war.");
    room.hints({
        {scene(30), Point{270, 240}},
        {scenesBut(30), shiftedBackHint},
    });
}

const RoomScene scene{"2.2-29", build};

}  // namespace
}  // namespace peakhaven
