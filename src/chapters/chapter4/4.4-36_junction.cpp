// The room through the plaza's centre doorway, where the ways part: on to the right towards the barrel rooms,
// and through the doorway on the left into the court before the bull door.
#include "chapters/common/room.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

constexpr Area onwards{400, 40, 80, 220};
constexpr Area courtDoorway{0, 40, 180, 250};

// The way on is a second arrow, to the right, taller than the form's side arrow; it leaves no finger mark.
void arrowOnwards(Room& room) {
    foregroundarrow(room.world(), ArrowStyle::smooth, ArrowDirection::right, {455, 160}, {75, 75});
    room.onTouch(room.area(onwards), [&room](Phase phase, Point) {
        if (phase == Phase::began) foregroundarrowpressed(room.world(), ArrowStyle::smooth, ArrowDirection::right);
        if (phase == Phase::ended || phase == Phase::cancelled) room.go("4.4-37", Walk::outdoors);
    });
}

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-36.jpg");
    room.exit({.area = courtDoorway, .to = "4.4-43", .walk = Walk::outdoors, .touch = true});
    arrowOnwards(room);
    const Area back = room.back({.to = "4.4-2", .walk = Walk::outdoors});
    room.hints({
        {scenes(37, 42), Point{440, 160}},
        {scenesUpTo(35), back},
        {scenesFrom(36), Point{40, 160}},
    });
}

const RoomScene scene{"4.4-36", build};

}  // namespace
}  // namespace peakhaven
