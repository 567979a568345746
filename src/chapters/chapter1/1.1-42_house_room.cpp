// The room of the courtyard's house, with a table at the middle.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area table{170, 150, 140, 100};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-42.jpg");
    room.exit({.area = table, .to = "1.1-43", .walk = Walk::indoors});
    const Area back = room.back({.to = "1.1-41", .walk = Walk::outdoors});
    room.details({
        {{170, 20, 140, 90}, "Nothing of interest."},
        {{400, 60, 80, 190}, "Some books, but nothing you can use."},
        {{20, 190, 120, 80}, "A big empty pot."},
    });
    room.hints({
        {scene(43), table},
        {scenesFrom(44), back},
        {scenesUpTo(41), back},
    });
}

const RoomScene scene{"1.1-42", build};

}  // namespace
}  // namespace peakhaven
