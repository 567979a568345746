// The dig site: where the light through the trees forms an X on the ground, the shovel digs up the buried key. The
// spot takes the shovel first and gives the key at the next tap, so it is written out of the forms' parts. It
// records no resume scene: the game resumes in the room beyond the courtyard.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag keyInHole{"3-38_keyInHole", 1};
constexpr Flag holeDug{"3-38_holeDug"};
constexpr Point holeAt{225, 145};
constexpr Size holeSize{270, 190};
// The empty hole, not drawn until the key is taken, is the spot that takes every tap.
constexpr double unseen = 0.01;

void build(Room& room) {
    room.owns({keyInHole, holeDug});
    room.background("images/chapter3/3-38a.jpg");
    Node withKey = room.picture("images/chapter3/3-38b.jpg", holeAt, holeSize);
    Node empty = room.picture("images/chapter3/3-38c.jpg", holeAt, holeSize);
    const bool dug = room.is(holeDug);
    const bool keyThere = room.is(keyInHole);
    withKey.setVisible(dug && keyThere).setHitTestable(false);
    empty.setAlpha(dug && !keyThere ? 1.0 : unseen).setHitTestable(true);
    room.onTap(empty, [&room, withKey, empty](Point) {
        if (!room.is(holeDug)) {
            if (room.holding("shovel")) {
                room.take("shovel");
                room.set(holeDug, 1);
                room.done({3, 38, "use shovel"});
                room.sound("audio/sounds/shoveling.wav");
                room.fadeIn(withKey);
                room.say("You dig a hole where the light forms an X on the ground.", Text::green);
            } else if (!room.emptyHanded()) {
                room.refuse();
            } else {
                room.say("It's interesting how the light shines through the trees to form an 'X' on the ground here.",
                         Text::green);
            }
            return;
        }
        if (!room.is(keyInHole)) return;
        empty.setAlpha(1.0);
        withKey.hide();
        room.give("buried key");
        room.set(keyInHole, 0);
        room.done({3, 38, "get key"});
        room.say("You've found a key.");
    });
    const Area back = room.back({.to = "3.3-37", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(38), back},
        {step(38, "use shovel"), Point{220, 130}, withBackpack},
        {step(38, "get key"), Point{240, 170}},
    });
}

const RoomScene scene{"3.3-38", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
