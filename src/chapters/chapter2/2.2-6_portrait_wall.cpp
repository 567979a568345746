// The portrait of Ares in the west hall, with the small panel beside it that holds the ring picture. The visit
// after the ring picture is made whole opens the passage behind the portrait, once; from then on the portrait is
// the way into the storeroom.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area portrait{160, 20, 190, 250};
constexpr Area panel{15, 35, 128, 130};

void build(Room& room) {
    room.owns({ringsSolved, ringsJustSolved});
    room.marksMap("map2-3");
    room.resumesHere();
    room.background("images/chapter2/2-6a.jpg");
    Node solvedPanel = room.picture("images/chapter2/2-6b.jpg", Point{76, 102}, Size{128, 128});
    room.onTap(room.area(panel), [&room](Point at) {
        if (!room.is(ringsSolved)) room.go("2.2-7", Walk::indoors, at);
    });
    Node passage = room.picture("images/chapter2/2-6c.jpg", Point{240, 160}, Size{480, 320});
    room.onTap(room.area(portrait), [&room](Point at) {
        if (room.is(ringsSolved)) {
            room.go("2.2-8", Walk::indoors, at);
        } else {
            room.say("This looks like a portrait of Ares, the god of war.");
        }
    });
    solvedPanel.setVisible(room.is(ringsSolved));
    passage.setVisible(room.is(ringsSolved));
    // The first visit after the win opens the passage; the key is cleared first, so it opens once.
    if (room.is(ringsJustSolved)) {
        room.set(ringsJustSolved, 0);
        room.sound("audio/sounds/stoneOnStone.wav");
        room.fadeIn(passage, 1500);
    }
    const Area back = room.back({.to = "2.2-3", .walk = Walk::indoors});
    room.hints({
        {scene(7), Point{80, 100}},
        {scenes(8, 9), Point{260, 160}},
        {scenesUpTo(6), back},
        {scenesFrom(10), back},
    });
}

const RoomScene scene{"2.2-6", build};

}  // namespace
}  // namespace peakhaven
