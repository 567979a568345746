// The study inside the east house. The first touch on its drawer opens it; the next goes into the drawer's puzzle.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag drawerOpen{"1-24_drawerOpen"};
constexpr Area drawer{155, 165, 170, 70};

// While the drawer is shut, began and moved phases fall through without effect and only the
// release opens it. That release returns at once, so one touch can't both open the drawer and
// enter the puzzle; it takes a second touch to get to the room.go call.
void touchDrawer(Room& room, Node open, Phase phase, Point at) {
    // A cancelled touch counts as a release, both for opening the drawer and for going on.
    const bool ends = phase == Phase::ended || phase == Phase::cancelled;
    if (!room.is(drawerOpen)) {
        if (!ends) return;
        room.fadeIn(open);
        room.sound("audio/sounds/puzzleOpen.wav");
        room.done({1, 24, "open drawer"});
        room.set(drawerOpen, 1);
        room.say("There's something interesting in this drawer.", Text::cyan);
        return;
    }
    if (phase == Phase::began) room.finger(at);
    if (ends) room.go("1.1-25", Walk::silent, at);
}

void build(Room& room) {
    room.owns({drawerOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-24a.jpg");
    Node open = room.picture("images/chapter1/1-24b.jpg", drawer);
    // The picture of the open drawer also takes the first touch, so it has to be hit testable
    // while it is still invisible.
    open.setVisible(room.is(drawerOpen)).setHitTestable(true);
    room.onTouch(open, [&room, open](Phase phase, Point at) { touchDrawer(room, open, phase, at); });
    const Area back = room.back({.to = "1.1-22", .walk = Walk::outdoors});
    room.details({
        {{20, 110, 120, 150}, "You check those cabinets and drawers, but find nothing helpful."},
        {{350, 70, 110, 160}, "That's an impressive stack of books. But you don't have time to stop and read."},
    });
    // The step "solve puzzle" carries number 24 although the puzzle is scene 1.1-25, so its hint
    // belongs here, on the drawer.
    room.hints({
        {scene(25), drawer},
        {step(24, "open drawer"), drawer},
        {step(24, "solve puzzle"), drawer},
        {scenesUpTo(23), back},
        {scenesFrom(26), back},
    });
}

const RoomScene scene{"1.1-24", build};

}  // namespace
}  // namespace peakhaven
