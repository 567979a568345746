// The Armory. A row of shields, moved aside, uncovers the blade box, whose close-up holds the seven-blade puzzle
// and the sword of Ares. The box leads there until the sword is taken.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

// The shields flag and the two blade flags decide which box pictures show and which spot takes the
// tap. build() derives both from the flags on entry, while moveShields() brings the same nodes to
// the same state during a visit, so the two must agree. Once the shields are aside, taps go to
// openBladeBox(), which chooses between the close-up and a refusal.
constexpr Flag shieldsMoved{"2-54_paintingMoved"};
constexpr Area shields{60, 110, 120, 60};
constexpr Area bladeBox{54, 110, 120, 60};  // where the three pictures of the shields' place lie

struct Armory {
    Node movedShields, fullBox, shieldsArea, emptyBox;
};

// Hands the taps over from the shields to the box, so a second tap there cannot run this again.
// Only the hit testing of the box changes here, not its visibility.
void moveShields(Room& room, const Armory& armory) {
    room.sound("audio/sounds/movePainting.wav");
    armory.movedShields.show();
    armory.shieldsArea.setHitTestable(false);
    armory.fullBox.setHitTestable(true);
    room.set(shieldsMoved, 1);
    room.done({2, 54, "move shields"});
}

// Refuses only when the puzzle is solved and the sword is gone. While it is unsolved the box leads
// on, whatever swordInBox says.
void openBladeBox(Room& room, Point at) {
    if (room.is(bladesSolved) && !room.is(swordInBox)) {
        room.say("You already picked up the sword.", Text::green);
        return;
    }
    room.go("2.2-55", Walk::indoors, at);
}

void build(Room& room) {
    room.owns({bladesSolved, swordInBox, shieldsMoved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-54a.jpg");
    Armory& armory = room.keep<Armory>();
    const bool moved = room.is(shieldsMoved);
    const bool solved = room.is(bladesSolved);
    armory.movedShields = room.picture("images/chapter2/2-54b.jpg", bladeBox);
    armory.movedShields.setVisible(moved);
    armory.fullBox = room.picture("images/chapter2/2-54c.jpg", bladeBox);
    // Hit testing depends on the shields alone: until the puzzle is solved this picture stays
    // hidden, yet it is still the way to the close-up.
    armory.fullBox.setVisible(moved && solved && room.is(swordInBox)).setHitTestable(moved);
    room.onTap(armory.fullBox, [&room](Point at) { openBladeBox(room, at); });
    armory.shieldsArea = room.area(shields);
    armory.shieldsArea.setHitTestable(!moved);
    room.onTap(armory.shieldsArea, [&room, &armory](Point) { moveShields(room, armory); });
    armory.emptyBox = room.picture("images/chapter2/2-54d.jpg", bladeBox);
    armory.emptyBox.setVisible(moved && solved && !room.is(swordInBox));
    const Area back = room.back({.to = "2.2-53", .walk = Walk::outdoors});
    room.details({
        {{60, 180, 240, 80}, "That all looks like regular chest armor."},
        {{200, 110, 150, 60}, "Just a bunch of soldier helmets."},
        {{350, 80, 130, 160}, "All you find over there are shields and spears."},
    });
    room.hints({
        {scene(55), Point{120, 140}},
        {scenesBut(54), back},
        {step(54, "move shields"), Point{120, 140}},
    });
}

const RoomScene scene{"2.2-54", build};

}  // namespace
}  // namespace peakhaven
