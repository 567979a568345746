// The room of shelves and the chest. The chest leads to its lock until both holes are filled, and to the open
// chest from then on.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Area chest{300, 220, 170, 100};
// The chest has no arrow of its own: while it is touched the room's down arrow shows pressed.
void touchChest(Room& room, Phase phase, Point at) {
    if (phase == Phase::began) foregroundarrowpressed(room.world(), ArrowStyle::smooth, ArrowDirection::down);
    if (phase != Phase::ended && phase != Phase::cancelled) return;
    room.go(room.is(chestUnlocked) ? "2.2-60" : "2.2-59", Walk::indoors, at);
}

void build(Room& room) {
    room.owns({chestUnlocked});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-58a.jpg");
    room.picture("images/chapter2/2-58b.jpg", {375, 240}, {190, 80}).setVisible(room.is(chestUnlocked));
    room.onTouch(room.area(chest), [&room](Phase phase, Point at) { touchChest(room, phase, at); });
    const Area back = room.back({.to = "2.2-57", .walk = Walk::outdoors});
    room.detail({140, 40, 320, 160}, "You look through the shelves, but find nothing to use.");
    room.hints({
        {scenes(59, 60), Point{370, 260}},
        {scenesUpTo(58), back},
        {scenesFrom(61), back},
    });
}

const RoomScene scene{"2.2-58", build};

}  // namespace
}  // namespace peakhaven
