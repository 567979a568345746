// The room behind the yard's door: a wooden pole on the floor, and a barrel in the corner at the back. The way
// out leads down the steps into the yard.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag poleOnGround{"4-34_poleOnGround", 1};
constexpr Area barrelCorner{180, 100, 120, 80};

void build(Room& room) {
    room.owns({poleOnGround});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-34a.jpg");
    room.pickup({.present = poleOnGround,
                 .item = "pole",
                 .step = {4, 34, "get pole"},
                 .picture = "images/chapter4/4-34b.jpg",
                 .area = {74, 128, 30, 106},
                 .found = "You pick up a hard wooden pole.",
                 .tapArea = Area{30, 120, 100, 150}});
    room.exit({.area = barrelCorner, .to = "4.4-35", .walk = Walk::indoors, .touch = true});
    const Area back = room.back({.to = "4.4-31", .walk = Walk::downstairs});
    room.hints({
        {scene(35), Point{240, 160}},
        {scenesBut(34), back},
        {step(34, "get pole"), Point{90, 180}},
    });
}

const RoomScene scene{"4.4-34", build};

}  // namespace
}  // namespace peakhaven
