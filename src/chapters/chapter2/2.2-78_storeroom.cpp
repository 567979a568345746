// The storeroom of barrels and crates. One barrel leads to its close-up, where the grape barrel key lies.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area barrel{220, 160, 130, 120};
void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-78.jpg");
    room.exit({.area = barrel, .to = "2.2-79", .walk = Walk::indoors});
    const Area back = room.back({.to = "2.2-77", .walk = Walk::outdoors});
    room.details({
        {{120, 0, 300, 160}, "Just a bunch of barrels and crates."},
        {{110, 160, 110, 80}, "You look in that barrel, but find nothing."},
    });
    room.hints({
        {scene(79), Point{290, 190}},
        {scenesBut(79), back},
    });
}

const RoomScene scene{"2.2-78", build};

}  // namespace
}  // namespace peakhaven
