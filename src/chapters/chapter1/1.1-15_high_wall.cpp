// The wall of the west quarter, too high to climb. The ladder set against it leads up to the rooftop.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area wall{90, 30, 340, 220};

void build(Room& room) {
    room.owns({ladderAtWall});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-15a.jpg");
    Node ladder = room.picture("images/chapter1/1-15b.jpg", {215, 40, 90, 210});
    const Area back = room.back({.to = "1.1-11", .walk = Walk::outdoors});
    room.itemUse({.area = wall,
                  .used = ladderAtWall,
                  .item = "ladder",
                  .step = {1, 15, "use ladder"},
                  .emptyHand = "The wall is too high to climb without help.",
                  .show = {ladder},
                  .whenUsed = [](Room& r, Point at) { r.go("1.1-16", Walk::ladder, at); }});
    room.detail({0, 185, 80, 85}, "A big decorative pot.");
    room.hints({
        {scene(16), wall},
        {scenesUpTo(14), back},
        {scenesFrom(17), back},
        {step(15, "use ladder"), wall, withBackpack},
    });
}

const RoomScene scene{"1.1-15", build};

}  // namespace
}  // namespace peakhaven
