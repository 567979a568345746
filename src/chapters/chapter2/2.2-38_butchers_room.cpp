// The butcher's room off the hub: meat hanging above, sausages on the counter, and a bowl that holds a magnet.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area bowl{150, 130, 70, 80};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-38.jpg");
    room.exit({.area = bowl, .to = "2.2-39", .walk = Walk::outdoors});
    room.back({.to = "2.2-37", .walk = Walk::outdoors});
    room.details({
        {{100, 20, 240, 110}, "A lot of good meat hanging there."},
        {{220, 130, 200, 80}, "Those sausages sure do look good."},
    });
    room.hints({
        {scene(39), Point{185, 160}},
        {scenesBut(39), backHint},
    });
}

const RoomScene scene{"2.2-38", build};

}  // namespace
}  // namespace peakhaven
