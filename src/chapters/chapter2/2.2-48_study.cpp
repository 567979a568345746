// The study behind the hall's right door. The vault in its wall leads into the vault puzzle while the vault is shut
// or its key still lies inside.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area vault{234, 0, 106, 140};
constexpr Point vaultHint{280, 80};
constexpr Point backHint{260, 300};

void build(Room& room) {
    room.owns({vaultSolved, keyInVault});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-48a.jpg");
    Node withKey = room.picture("images/chapter2/2-48b.jpg", vault);
    Node empty = room.picture("images/chapter2/2-48c.jpg", vault);
    withKey.setVisible(room.is(vaultSolved) && room.is(keyInVault)).setHitTestable(true);
    empty.setVisible(room.is(vaultSolved) && !room.is(keyInVault));
    room.onTap(withKey, [&room](Point at) {
        if (room.is(vaultSolved) && !room.is(keyInVault)) {
            room.say("You already picked up the key.", Text::green);
            return;
        }
        room.go("2.2-49", Walk::indoors, at);
    });
    room.back({.to = "2.2-47", .walk = Walk::outdoors});
    room.details({
        {{410, 100, 70, 120}, "This looks like a map of the world, but drawn on a round ball. Weird."},
        {{180, 150, 230, 120}, "You search the desk, but find nothing useful."},
        {{35, 55, 145, 200}, "Looks like some interesting books, but nothing you think you can use right now."},
    });
    room.hints({
        {scenesBut(49), backHint},
        {scene(49), vaultHint},
    });
}

const RoomScene scene{"2.2-48", build};

}  // namespace
}  // namespace peakhaven
