// The study behind the yard door: the lava-pipe puzzle on the wall, and the hammer box key on the desk, looked at
// closer while it is still there.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Point puzzleAt{374, 80};
constexpr Size puzzleSize{120, 100};
constexpr Area pipePuzzle{320, 20, 100, 100};
// The key lies aslant on the desk: the rectangle is turned anticlockwise about its centre.
constexpr Area keyOnDesk{110, 190, 100, 60};
constexpr double keyTurn = -25;

void build(Room& room) {
    room.owns({hammerBoxKeyThere, pipePaperMoved, pipePuzzleSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-27a.jpg");
    const bool solved = room.is(pipePuzzleSolved);
    room.picture("images/chapter3/3-27c.jpg", puzzleAt, puzzleSize).setVisible(solved).setHitTestable(false);
    room.picture("images/chapter3/3-27b.jpg", puzzleAt, puzzleSize)
        .setVisible(!solved && room.is(pipePaperMoved))
        .setHitTestable(false);
    room.exit({.area = pipePuzzle, .to = "3.3-28"});
    Node key = room.area(keyOnDesk);
    key.setRotation(keyTurn);
    room.onTap(key, [&room](Point) {
        if (room.is(hammerBoxKeyThere)) room.go("3.3-29");
    });
    const Area back = room.back({.to = "3.3-24", .walk = Walk::outdoors});
    room.detail({220, 130, 260, 110}, "The desk is covered with drawings, scrolls, and books.");
    room.hints({
        {scene(28), Point{370, 75}},
        {scene(29), Point{150, 220}},
        {scenesUpTo(27), back},
        {scenesFrom(30), back},
    });
}

const RoomScene scene{"3.3-27", build};

}  // namespace
}  // namespace peakhaven
