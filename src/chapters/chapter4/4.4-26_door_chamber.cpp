// The chamber at the foot of the ladder and its door of four turning layers. While the door is shut its doorway
// leads to the layers; once they have opened it, straight on into the corridor.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area doorway{80, 20, 280, 230};

void build(Room& room) {
    room.owns({layeredDoorSolved});
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-26a.jpg");
    room.picture("images/chapter4/4-26b.jpg", Point{195, 95}, Size{180, 130}).setVisible(!room.is(layeredDoorSolved));
    room.onTap(room.area(doorway),
               [&room](Point at) { room.go(room.is(layeredDoorSolved) ? "4.4-28" : "4.4-27", Walk::ladder, at); });
    const Area back = room.back({.to = "4.4-25", .walk = Walk::ladder});
    room.hints({
        {scenes(27, 30), Point{200, 90}},
        {scenesUpTo(1'000'000), back},
    });
}

const RoomScene scene{"4.4-26", build};

}  // namespace
}  // namespace peakhaven
