// The pillow on the bed, close up. The scissors slit it, and the golden square key lies inside.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

// Two flags give the pillow three states: whole, slit with the key inside, and slit and empty. A
// tap moves it one state on, first with the scissors and then with a bare tap for the key. The
// same flags choose the pictures when the scene is built again, and pillowRipped also changes the
// pillow in the bedroom.
constexpr Flag keyInPillow{"1-20_keyInPillow", 1};
constexpr Area pillow{95, 55, 290, 210};

struct Pillow {
    Node slitWithKey, slitEmpty, keyLeaving;
};

// The slit states are tested before the hand, so whatever is held makes no difference once the
// pillow is open. Slitting uses up the scissors and leaves the key for a second tap.
void tapPillow(Room& room, const Pillow& pictures) {
    if (room.is(pillowRipped) && room.is(keyInPillow)) {
        room.set(keyInPillow, 0);
        pictures.slitEmpty.show();
        // The key's picture fades out over the empty pillow, so the key seems to be lifted out.
        pictures.keyLeaving.setAlpha(1).show();
        room.fadeOut(pictures.keyLeaving);
        room.give("golden square key");
        room.done({1, 21, "get key"});
        room.say("You found golden square key hidden in the pillow.");
    } else if (room.is(pillowRipped)) {
        room.say("You found a key hidden in that pillow.  Doesn't look like there's anything else in there.",
                 Text::green);
    } else if (room.holding("scissors")) {
        room.sound("audio/sounds/scissors.wav");
        room.done({1, 21, "use scissors"});
        room.take("scissors");
        pictures.slitWithKey.show();
        room.set(pillowRipped, 1);
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("There's a bulge in the pillow.", Text::green);
    }
}

void build(Room& room) {
    room.owns({pillowRipped, keyInPillow});
    room.background("images/chapter1/1-21a.jpg");
    // Filled in member order, which is not the order of the file letters: d is the empty pillow
    // and c the leaving key.
    const Pillow pictures{room.picture("images/chapter1/1-21b.jpg", pillow),
                          room.picture("images/chapter1/1-21d.jpg", pillow),
                          room.picture("images/chapter1/1-21c.jpg", pillow)};
    pictures.slitWithKey.setVisible(room.is(pillowRipped) && room.is(keyInPillow));
    pictures.slitEmpty.setVisible(room.is(pillowRipped) && !room.is(keyInPillow));
    pictures.keyLeaving.hide();
    room.onTap(room.area(pillow), [&room, pictures](Point) { tapPillow(room, pictures); });
    const Area back = room.back({.to = "1.1-20", .walk = Walk::indoors});
    room.hints({
        {scenesBut(21), back},
        {step(21, "use scissors"), pillow, withBackpack},
        {step(21, "get key"), pillow},
    });
}

const RoomScene scene{"1.1-21", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
