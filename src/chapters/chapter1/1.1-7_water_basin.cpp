// The water basin of the storeroom: first the soap lying in it, then water for the little pot.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag soapInPot{"1-7_soapInPot", 1};
constexpr Flag gotWater{"1-7_gotWater"};
constexpr Area basin{170, 90, 140, 140};  // turned by 34 degrees over the round basin

// The soap goes first whatever is held: a first tap with the little pot only picks up the soap,
// and the second one fills the pot. Once water has been taken, no later tap gives a second pot.
void tapBasin(Room& room, Node filling) {
    if (room.is(soapInPot)) {
        room.give("soap");
        room.done({1, 7, "get soap"});
        room.set(soapInPot, 0);
        room.say("You pick up the soap.");
        return;
    }
    if (room.is(gotWater)) {
        room.say("You already got some water.", Text::green);
        return;
    }
    if (room.holding("little pot")) {
        room.take("little pot");
        room.give("pot of water");
        room.sound("audio/sounds/waterPot.wav");
        room.done({1, 7, "get water"});
        // Shown at full strength over the basin and then faded away; build hides it, so it does
        // not return on a later visit.
        filling.setAlpha(1).show();
        room.fadeOut(filling, 700, 500);
        room.say("You fill your pot with water.");
        room.set(gotWater, 1);
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("You need something to cary the water.", Text::green);
    }
}

void build(Room& room) {
    room.owns({soapInPot, gotWater});
    room.background("images/chapter1/1-7a.jpg");
    Node soap = room.picture("images/chapter1/1-7b.jpg", {205, 135, 70, 40});
    soap.setVisible(room.is(soapInPot));
    Node filling = room.picture("images/chapter1/1-7c.jpg", basin);
    filling.hide();
    Node area = room.area(basin);
    // Only the touch area is turned; the filling picture, built from the same rectangle, stays
    // upright.
    area.setRotation(34);
    room.onTap(area, [&room, soap, filling](Point) {
        tapBasin(room, filling);
        // tapBasin is not given the soap's picture, so its visibility is taken again from the flag
        // after each tap.
        soap.setVisible(room.is(soapInPot));
    });
    const Area back = room.back({.to = "1.1-6", .walk = Walk::indoors});
    room.hints({
        {scenesBut(7), back},
        {step(7, "get soap"), basin},
        {step(7, "get water"), basin, withBackpack},
    });
}

const RoomScene scene{"1.1-7", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
