// The east courtyard, the far side of the upper city: a house with a ladder lying outside it, the street of
// three doors off the left edge, and at the upper right the way to the chapter's gate.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area house{150, 90, 140, 150};
constexpr Area leftEdge{0, 100, 50, 170};
constexpr Area wayToGate{320, 10, 150, 110};

void build(Room& room) {
    room.owns({ladderOnGround});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-40.jpg");
    room.picture("images/chapter1/1-40b.jpg", {170, 200, 90, 40}).setVisible(room.is(ladderOnGround));
    room.exit({.area = wayToGate, .to = "1.1-53", .walk = Walk::outdoors});
    room.exit({.area = house, .to = "1.1-41", .walk = Walk::outdoors});
    room.exit({.area = leftEdge, .to = "1.1-44", .walk = Walk::outdoors});
    const Area back = room.back({.to = "1.1-26", .walk = Walk::outdoors});
    room.hints({
        {scenes(41, 43), house},
        {scenes(44, 52), leftEdge},
        {scenes(53, 54), wayToGate},
        {scenesUpTo(39), back},
    });
}

const RoomScene scene{"1.1-40", build};

}  // namespace
}  // namespace peakhaven
