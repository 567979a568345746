// The painting room. Its broken painting at the upper right is the painting jigsaw; once restored it hangs there
// until the player takes it down.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area painting{310, 20, 120, 120};
constexpr Area rightFurniture{350, 165, 130, 85};
constexpr Area leftFurniture{0, 160, 150, 110};

std::string_view wallPicture(const Room& room) {
    if (!room.is(paintingOnWall)) return "images/chapter1/1-28c.jpg";
    if (room.is(paintingPuzzleSolved)) return "images/chapter1/1-28b.jpg";
    return "images/chapter1/1-28a.jpg";
}

void build(Room& room) {
    room.owns({paintingOnWall, paintingPuzzleSolved});
    room.marksMap();
    room.resumesHere();
    room.background(wallPicture(room));
    // The painting leads to the jigsaw, and to the restored painting there, until it has been taken.
    if (room.is(paintingOnWall)) room.exit({.area = painting, .to = "1.1-29", .walk = Walk::indoors, .touch = true});
    const Area back = room.back({.to = "1.1-27", .walk = Walk::outdoors});
    room.details({
        {rightFurniture, "This furniture looks comfortable, but you don't have time to stop and rest."},
        {leftFurniture, "This furniture looks comfortable, but you don't have time to stop and rest."},
    });
    room.hints({
        {scene(29), painting},
        {scenesUpTo(27), back},
        {scenesFrom(30), back},
        {step(28, "solve puzzle"), painting},
    });
}

const RoomScene scene{"1.1-28", build};

}  // namespace
}  // namespace peakhaven
