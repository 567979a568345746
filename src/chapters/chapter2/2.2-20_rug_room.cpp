// Behind the broken mirror, a room with a fur rug: an animal hide whose spots are a puzzle. Once it is solved the
// rug shows its answer, and the four key things it gives lie on it until they are taken, here or in the puzzle.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area rug{60, 170, 360, 150};

void build(Room& room) {
    room.owns({hideSpotsSolved, keyThingsOnFloor});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-20a.jpg");
    const bool solved = room.is(hideSpotsSolved);
    room.picture("images/chapter2/2-20b.jpg", Point{240, 160}, Size{480, 320}).setVisible(solved);
    // Solved, the rug is no longer a way into the puzzle, and the prize lies on it until taken.
    if (!solved) {
        room.exit({.area = rug, .to = "2.2-21"});
    } else {
        room.pickup({.present = keyThingsOnFloor,
                     .item = "four key things",
                     .step = {2, 21, "get key things"},
                     .picture = "images/chapter2/2-20c.jpg",
                     .area = {218, 200, 60, 40},
                     .found = "On the fur rug you find four colored key things."});
    }
    const Area back = room.back({.to = "2.2-19", .walk = Walk::indoors});
    room.details({
        {{50, 30, 180, 140}, "You look through those pots, but find nothing."},
        {{230, 30, 180, 140}, "You peak under the tarp but, it's just more empty pots."},
    });
    room.hints({
        {scenesBut(21), back},
        {step(21, "solve puzzle"), Point{250, 220}},
        {step(21, "get key things"), Point{250, 220}},
    });
}

const RoomScene scene{"2.2-20", build};

}  // namespace
}  // namespace peakhaven
