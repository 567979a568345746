// The first side room behind the small doorway of the entry square. Its far doorway leads into the shelf room.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area toShelfRoom{290, 10, 160, 200};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-10.jpg");
    const Area back = room.back({.to = "2.2-1", .walk = Walk::outdoors});
    room.exit({.area = toShelfRoom, .to = "2.2-11", .walk = Walk::indoors});
    room.detail({70, 130, 210, 120}, "You don't have time to sit down and relax.");
    room.hints({
        {scenes(11, 12), Point{360, 100}},
        {scenesUpTo(10), back},
        {scenesFrom(13), back},
    });
}

const RoomScene scene{"2.2-10", build};

}  // namespace
}  // namespace peakhaven
