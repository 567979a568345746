// The storeroom behind the portrait. Its shelves and pots are empty; a basket on the floor has a closer look.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area basket{300, 200, 90, 80};

void build(Room& room) {
    room.owns({gemInBasket});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-8.jpg");
    room.exit({.area = basket, .to = "2.2-9"});
    const Area back = room.back({.to = "2.2-3", .walk = Walk::indoors});
    room.details({
        {{60, 70, 380, 80}, "You don't find anything on the top shelf."},
        {{20, 150, 280, 120}, "Nothing in any of those pots either."},
        {{50, 270, 170, 50}, "Nothing in any of those pots either."},
    });
    room.hints({
        {scene(9), Point{337, 234}},
        {scenesUpTo(7), back},
        {scenesFrom(10), back},
    });
}

const RoomScene scene{"2.2-8", build};

}  // namespace
}  // namespace peakhaven
