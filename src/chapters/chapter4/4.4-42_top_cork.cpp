// The top cork of the glass jar, close up, stuck too fast for fingers; the corkscrew pulls it.
#include <array>

#include "chapters/chapter4/cross_fade.h"
#include "chapters/chapter4/keys.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

// Takes in the whole cork picture, which spans x 211 to 281 and y 127 to 197 around its centre.
constexpr Area corkArea{200, 120, 100, 80};
constexpr Point framesAt{288, 225};
constexpr Size framesSize{140, 190};

void build(Room& room) {
    // The jar's close-up, 4.4-41, names this same flag as its own and ignores taps on its drain
    // while it is set, so pulling the cork here is what lets the wine out there.
    room.owns({topCorkIn});
    room.marksMap("map4-41");
    room.resumesHere();
    makeHomeButton(room.world(), false);
    room.background("images/chapter4/4-42a.jpg");
    const Node cork = room.picture("images/chapter4/4-42b.jpg", Point{246, 162}, Size{70, 70});
    cork.setVisible(room.is(topCorkIn));
    const std::array<Node, 3> corkscrew{
        room.picture("images/chapter4/4-42c1.jpg", framesAt, framesSize).hide(),
        room.picture("images/chapter4/4-42c2.jpg", framesAt, framesSize).hide(),
        room.picture("images/chapter4/4-42c3.jpg", framesAt, framesSize).hide(),
    };
    // The nodes are captured by value, since they are locals of build and the handler runs after
    // it has returned.
    room.onTap(room.area(corkArea), [&room, cork, corkscrew](Point) {
        // Tested before the hand is looked at, so once the cork is out a tap neither uses up an
        // item nor refuses one.
        if (!room.is(topCorkIn)) return;
        if (room.holding("corkscrew")) {
            room.take("corkscrew");
            room.set(topCorkIn, 0);
            room.done({4, 42, "use corkscrew"});
            room.sound("audio/sounds/whiskeyPour.wav");
            room.fadeOut(cork, 500);
            crossFadeThree(room, corkscrew);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say("You try to pull out the cork, but can't get a hold of it well enough.", Text::green);
        }
    });
    room.back({.to = "4.4-41", .arrow = BackArrow::sharp, .finger = false});
    room.hints({
        {scenesBut(42), Point{40, 280}},
        {step(42, "use corkscrew"), Point{250, 160}, withBackpack},
    });
}

const RoomScene scene{"4.4-42", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
