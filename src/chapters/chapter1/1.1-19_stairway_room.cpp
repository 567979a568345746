// The stairway room of the west house. The stairs in its top-left corner go up to the bedroom.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

// A square turned over the picture's top-left corner, so that its edge runs diagonally along the stairs.
constexpr Area stairs{-140, -140, 280, 280};
constexpr double stairsTurn = 42;
constexpr Point stairsHint{110, 60};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-19.jpg");
    const Area back = room.back({.to = "1.1-17", .walk = Walk::indoors});
    Node up = room.area(stairs);
    up.setRotation(stairsTurn);
    room.onTouch(up, [&room](Phase phase, Point at) {
        if (phase == Phase::began) room.finger(at);
        if (phase == Phase::ended || phase == Phase::cancelled) room.go("1.1-20", Walk::upstairs);
    });
    room.details({
        {{280, 190, 80, 70}, "A simple stool."},
        {{60, 215, 120, 50}, "An empty pot and a bag of grain."},
        {{340, 50, 120, 110}, "Nothing of interest over there."},
    });
    room.hints({
        {scenes(20, 21), stairsHint},
        {scenesUpTo(18), back},
        {scenesFrom(22), back},
    });
}

const RoomScene scene{"1.1-19", build};

}  // namespace
}  // namespace peakhaven
