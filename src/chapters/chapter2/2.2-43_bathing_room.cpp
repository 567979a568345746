// The bathing room of the bath-house. On its wall hangs the hexagon picture puzzle; once solved the wall shows the
// finished picture and the puzzle is done with.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area puzzleOnWall{310, 20, 90, 80};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.owns({hexagonsSolved});
    room.resumesHere();
    room.background(room.is(hexagonsSolved) ? "images/chapter2/2-43b.jpg" : "images/chapter2/2-43a.jpg");
    room.onTap(room.area(puzzleOnWall), [&room](Point at) {
        if (!room.is(hexagonsSolved)) {
            room.go("2.2-44", Walk::indoors, at);
            return;
        }
        room.say("You've already solved that puzzle, and gotten the clue. Check your notebook.", Text::green);
    });
    room.back({.to = "2.2-42", .walk = Walk::indoors});
    room.detail({80, 120, 340, 140}, "This is a bathing area. But you don't have time for a bath right now.");
    room.hints({
        {scene(44), Point{350, 60}},
        {scenesBut(44), backHint},
    });
}

const RoomScene scene{"2.2-43", build};

}  // namespace
}  // namespace peakhaven
