// The entrance of the locked house. Its door is locked by the nut-and-bolt puzzle: it leads into the puzzle until
// the puzzle is solved and its key taken; the first visit after that opens it, with a sound, and from then on it
// leads into the hall.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area door{120, 50, 160, 200};
constexpr Point doorHint{200, 160};
constexpr Point backHint{260, 300};

bool unlocked(const Room& room) { return room.is(nutsSolved) && room.is(nutKeyTaken); }

void build(Room& room) {
    room.owns({nutsSolved, nutsJustSolved, nutKeyTaken});
    room.marksMap();
    room.resumesHere();
    Node shut = room.background("images/chapter2/2-45a.jpg");
    Node open = room.background("images/chapter2/2-45b.jpg");
    shut.setVisible(!unlocked(room));
    open.setVisible(unlocked(room));
    // The first visit with the key taken: the open door rises over the shut one, once.
    if (unlocked(room) && room.is(nutsJustSolved)) {
        shut.show();
        room.set(nutsJustSolved, 0);
        room.sound("audio/sounds/OPENDOOR.WAV");
        room.fadeIn(open, 1500);
    }
    Node doorway = room.area(door);
    room.onTap(doorway, [&room](Point at) { room.go(unlocked(room) ? "2.2-47" : "2.2-46", Walk::outdoors, at); });
    room.back({.to = "2.2-37", .walk = Walk::outdoors});
    room.hints({
        {scenes(46, 52), doorHint},
        {scenesUpTo(45), backHint},
        {scenesFrom(53), backHint},
    });
}

const RoomScene scene{"2.2-45", build};

}  // namespace
}  // namespace peakhaven
