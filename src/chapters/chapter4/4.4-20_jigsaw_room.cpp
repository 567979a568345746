// The room beyond the house: a jigsaw on the wall, shown finished once it is solved, and something glinting on the
// floor.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.owns({jigsawSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-20a.jpg");
    Node finished = room.picture("images/chapter4/4-20b.jpg", {260, 144}, {100, 40});
    finished.setVisible(room.is(jigsawSolved));
    room.exit({.area = {180, 100, 150, 60}, .to = "4.4-21", .walk = Walk::indoors});
    room.exit({.area = {150, 170, 100, 70}, .to = "4.4-20b", .walk = Walk::indoors});
    room.details({
        {{250, 0, 120, 80}, "That's a nice painting."},
        {{0, 180, 140, 80}, "Nice painting. But nothing special."},
    });
    const Area back = room.back({.to = "4.4-18", .walk = Walk::indoors});
    room.hints({
        {scene(21), Point{240, 130}},
        {scenesUpTo(19), back},
        {scenesFrom(22), back},
        {scene(20), Point{200, 200}},
    });
}

const RoomScene scene{"4.4-20", build};

}  // namespace
}  // namespace peakhaven
