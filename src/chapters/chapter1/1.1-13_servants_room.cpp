// The servants' room behind the padlocked door. The jigsaw on its wall is the way on.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area jigsaw{40, 165, 100, 90};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-13.jpg");
    const Area back = room.back({.to = "1.1-11", .walk = Walk::outdoors});
    room.exit({.area = jigsaw, .to = "1.1-14", .walk = Walk::outdoors});
    // The rest of the room above the arrows, around the jigsaw.
    constexpr std::string_view servants = "This looks like where the servants sleep.";
    room.details({{{30, 0, 420, 165}, servants}, {{145, 165, 265, 100}, servants}});
    room.hints({
        {scenes(13, 14), jigsaw},
        {scenesUpTo(12), back},
        {scenesFrom(15), back},
    });
}

const RoomScene scene{"1.1-13", build};

}  // namespace
}  // namespace peakhaven
