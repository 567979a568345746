// The weapons room off the Kraken hall: shields, swords and spears to look at, and a helmet on the floor with a
// dagger under it. The first touch moves the helmet aside, the next takes the dagger.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag helmetMoved{"4-7_helmetMoved"};
constexpr Flag daggerOnTable{"4-7_daggerOnTable", 1};
constexpr Point helmetAt{100, 230};
constexpr Size helmetSize{120, 160};

void build(Room& room) {
    room.owns({daggerOnTable, helmetMoved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-7a.jpg");
    Node dagger = room.picture("images/chapter4/4-7b.jpg", helmetAt, helmetSize);
    // The place without the dagger takes the touches, not drawn until the dagger is gone.
    Node empty = room.picture("images/chapter4/4-7c.jpg", helmetAt, helmetSize);
    const bool moved = room.is(helmetMoved);
    const bool taken = !room.is(daggerOnTable);
    dagger.setVisible(moved && !taken);
    empty.setAlpha(moved && taken ? 1.0 : 0.01).setHitTestable(!taken);
    room.onTap(empty, [&room, dagger, empty](Point) {
        if (!room.is(helmetMoved)) {
            room.sound("audio/sounds/clayTiles.wav");
            dagger.show();
            room.set(helmetMoved, 1);
            room.done({4, 7, "move helmet"});
        } else if (room.is(daggerOnTable)) {
            empty.setHitTestable(false).setAlpha(1.0);
            dagger.hide();
            room.give("dagger");
            room.set(daggerOnTable, 0);
            room.done({4, 7, "get dagger"});
            room.say("You find a dagger that might be useful.");
        }
    });
    room.details({
        {{235, 20, 120, 120}, "Nice shield, but you don't think that will be helpful."},
        {{160, 20, 75, 200}, "You aren't planning on fighting anyone, so you decide to leave the swords alone."},
        {{60, 30, 90, 120}, "Just a bundle of spears. Better, leave them be."},
    });
    const Area back = room.back({.to = "4.4-5", .walk = Walk::indoors});
    room.hints({
        {step(7, "move helmet"), Point{100, 190}},
        {step(7, "get dagger"), Point{100, 190}},
        {scenesBut(7), back},
    });
}

const RoomScene scene{"4.4-7", build};

}  // namespace
}  // namespace peakhaven
