// The fire room off the cabinet room. The token panel above the fireplace is the token slide puzzle; solved, it
// puts the fire out, and a key lies in the ashes.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area panel{170, 30, 140, 90};
constexpr Area ashes{175, 135, 130, 130};
constexpr Area keyInAshes{215, 185, 50, 50};

void build(Room& room) {
    room.owns({tokenPuzzleSolved, keyInFire});
    room.marksMap();
    room.resumesHere();
    const bool fireOut = room.is(tokenPuzzleSolved);
    room.background(fireOut ? "images/chapter1/1-37b.jpg" : "images/chapter1/1-37a.jpg");
    room.picture("images/chapter1/1-37c.jpg", keyInAshes).setVisible(fireOut && room.is(keyInFire));
    room.onTap(room.area(panel), [&room](Point at) {
        if (room.is(tokenPuzzleSolved)) {
            room.say("You have already solved that puzzle.");
        } else {
            room.go("1.1-38", Walk::indoors, at);
        }
    });
    // The fire and the way into the ashes are never there together.
    if (fireOut && room.is(keyInFire)) room.exit({.area = ashes, .to = "1.1-39"});
    const Area back = room.back({.to = "1.1-33", .walk = Walk::indoors});
    room.details({
        {{350, 60, 130, 190}, "You look through the tables and containers, but find nothing."},
        {{30, 40, 50, 230}, "Nothing of interest."},
    });
    if (!fireOut) room.detail(ashes, "Yup, that's a fire.");
    room.hints({
        {scene(38), panel},
        {scene(39), ashes},
        {scenesUpTo(36), back},
        {scenesFrom(40), back},
        {step(37, "solve puzzle"), panel},
    });
}

const RoomScene scene{"1.1-37", build};

}  // namespace
}  // namespace peakhaven
