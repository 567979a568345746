// The chest room. The chest leads to its lock of three gems while it is shut, and into the open chest once the
// lock has opened it.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Area chest{150, 120, 200, 150};

// The chest has no arrow of its own: while it is touched the room's down arrow shows pressed.
void touchChest(Room& room, Phase phase, Point at) {
    if (phase == Phase::began) foregroundarrowpressed(room.world(), ArrowStyle::smooth, ArrowDirection::down);
    if (phase != Phase::ended && phase != Phase::cancelled) return;
    room.go(room.is(gemChestUnlocked) ? "2.2-33b" : "2.2-33", Walk::indoors, at);
}

void build(Room& room) {
    room.owns({gemChestUnlocked});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-32a.jpg");
    room.picture("images/chapter2/2-32b.jpg", {242, 205}, {194, 230}).setVisible(room.is(gemChestUnlocked));
    room.onTouch(room.area(chest), [&room](Phase phase, Point at) { touchChest(room, phase, at); });
    const Area back = room.back({.to = "2.2-31", .walk = Walk::outdoors});
    room.hints({
        {scene(33), Point{270, 180}},
        {scenesBut(33), back},
    });
}

const RoomScene scene{"2.2-32", build};

}  // namespace
}  // namespace peakhaven
