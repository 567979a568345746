// The shelves of the west hall, close up. Only the bowl on the left holds something.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

// Spans x 20 to 170 and y 100 to 180, so the hint point (100, 140) for scene 5 lies inside it;
// move the two together.
constexpr Area bowl{20, 100, 150, 80};

void build(Room& room) {
    room.owns({magnetInBowl});
    room.resumesAt("2.2-3");
    room.background("images/chapter2/2-4.jpg");
    room.exit({.area = bowl, .to = "2.2-5"});
    // The arrow's area is kept because the hints for scenes up to 3 and from 6 on point at it.
    const Area back = room.back({.to = "2.2-3", .walk = Walk::indoors});
    room.details({
        {{60, 30, 320, 70}, "You don't find anything on the top shelf."},
        {{171, 100, 230, 135}, "Nothing of interest in those jars and things."},
        {{10, 180, 160, 55}, "These blue pots are empty."},
        {{50, 235, 160, 80}, "All the baskets on the bottom shelf are empty too."},
        {{210, 235, 160, 35}, "All the baskets on the bottom shelf are empty too."},
    });
    room.hints({
        {scene(5), Point{100, 140}},
        {scenesUpTo(3), back},
        {scenesFrom(6), back},
    });
}

const RoomScene scene{"2.2-4", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
