// The hall of the locked house. Its left door takes the turquoise butterfly key and leads to the painting room.
// Its right door is worked by the gear box beside it: the gears set in the box show here, and once the box has
// turned the door stands open into the study.
#include <utility>

#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Flag leftDoorOpen{"2-47_leftDoorOpen"};
constexpr Area leftDoor{41, 1, 122, 286};
constexpr Area rightDoor{337, 33, 100, 230};
constexpr Point leftHint{100, 130};
constexpr Point rightHint{380, 100};
constexpr Point backHint{260, 300};

void build(Room& room) {
    room.owns({leftDoorOpen, gearsSolved, purpleGearPlaced, tanGearPlaced, yellowGearPlaced});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-47a.jpg");
    room.lockedDoor({.area = leftDoor,
                     .open = leftDoorOpen,
                     .item = "turquoise butterfly key",
                     .step = {2, 47, "use key"},
                     .to = "2.2-51",
                     .openPicture = "images/chapter2/2-47b.jpg"});
    Node rightOpen = room.picture("images/chapter2/2-47c.jpg", rightDoor);
    rightOpen.setVisible(room.is(gearsSolved)).setHitTestable(true);
    room.onTap(rightOpen, [&room](Point at) {
        if (room.is(gearsSolved)) {
            room.go("2.2-48", Walk::indoors, at);
        } else {
            room.go("2.2-50", Walk::outdoors, at);
        }
    });
    // The gears standing on their pegs in the box, until the box has turned.
    for (const auto& [picture, placed] : {std::pair{"images/chapter2/2-47_purplegear.png", purpleGearPlaced},
                                          std::pair{"images/chapter2/2-47_tangear.png", tanGearPlaced},
                                          std::pair{"images/chapter2/2-47_yellowgear.png", yellowGearPlaced}}) {
        room.background(picture).setVisible(room.is(placed) && !room.is(gearsSolved));
    }
    room.back({.to = "2.2-45", .walk = Walk::outdoors});
    room.hints({
        {scenes(51, 52), leftHint},
        {scenes(48, 50), rightHint},
        {scenesUpTo(46), backHint},
        {scenesFrom(53), backHint},
        {step(47, "use key"), leftHint, withBackpack},
    });
}

const RoomScene scene{"2.2-47", build};

}  // namespace
}  // namespace peakhaven
