// The hall of the snake temple: the snake's eyes over the crystal slots on the left, the hatch in the floor on the
// right. Each shows what has been done to it.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area snakeEyes{60, 100, 100, 80};
constexpr Area hatch{310, 100, 140, 120};

void build(Room& room) {
    room.owns({snakeEyesSolved, hatchOpened});
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-22a.jpg");
    room.picture("images/chapter4/4-22b.jpg", Point{112, 141}, Size{80, 60}).setVisible(room.is(snakeEyesSolved));
    room.picture("images/chapter4/4-22c.jpg", Point{380, 150}, Size{140, 140}).setVisible(room.is(hatchOpened));
    room.exit({.area = snakeEyes, .to = "4.4-23", .walk = Walk::outdoors});
    room.exit({.area = hatch, .to = "4.4-24", .walk = Walk::outdoors});
    const Area back = room.back({.to = "4.4-10", .walk = Walk::outdoors});
    room.hints({
        {scene(23), Point{110, 140}},
        {scenes(24, 30), Point{380, 170}},
        {scenesUpTo(1'000'000), back},
    });
}

const RoomScene scene{"4.4-22", build};

}  // namespace
}  // namespace peakhaven
