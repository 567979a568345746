// The Kraken hall behind the trident door: the carving of the sea monster in the middle, and a door on the left
// that stays locked until the carving has its necklace back.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area door{0, 0, 90, 320};
constexpr Area carving{200, 70, 105, 140};

void build(Room& room) {
    room.owns({carvingNecklacePlaced, carvingJustSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-5a.jpg");
    Node necklace = room.picture("images/chapter4/4-5b.jpg", Point{254, 139}, Size{120, 150});
    Node open = room.picture("images/chapter4/4-5c.jpg", Point{50, 160}, Size{100, 320});
    necklace.setVisible(room.is(carvingNecklacePlaced));
    open.setVisible(room.is(carvingNecklacePlaced));
    // The carving just took its necklace: the door opens once, as the player comes back.
    if (room.is(carvingJustSolved)) {
        room.set(carvingJustSolved, 0);
        room.sound("audio/sounds/OPENDOOR.WAV");
        room.fadeIn(open, 600, 500);
    }
    // Shut, the door says so whatever is in hand, and leaves the hand as it was.
    room.onTap(room.area(door), [&room](Point at) {
        if (room.is(carvingNecklacePlaced)) {
            room.go("4.4-7", Walk::indoors, at);
            return;
        }
        room.sound("audio/sounds/lockedDoor.wav");
        room.say("The door is locked.");
    });
    room.onTap(room.area(carving), [&room](Point at) {
        if (!room.is(carvingNecklacePlaced)) room.go("4.4-6", Walk::silent, at);
    });
    const Area back = room.back({.to = "4.4-3", .walk = Walk::outdoors});
    room.hints({
        {scene(6), Point{255, 140}},
        {scene(7), Point{50, 130}},
        {scenesFrom(-1'000'000), back},
    });
}

const RoomScene scene{"4.4-5", build};

}  // namespace
}  // namespace peakhaven
