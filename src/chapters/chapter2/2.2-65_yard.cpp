// The yard beside the gate court. A yellow gear lies on the ground; touching it looks at it closely.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Area gearOnTheGround{275, 230, 60, 40};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.owns({gearOnGround});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-65a.jpg");
    // The gear itself is the way to its close-up, gone with the gear.
    Node gear = room.picture("images/chapter2/2-65b.jpg", gearOnTheGround);
    gear.setVisible(room.is(gearOnGround));
    room.onTouch(gear, [&room](Phase phase, Point at) {
        if (phase == Phase::began) room.finger(at);
        if (phase == Phase::ended || phase == Phase::cancelled) room.go("2.2-66", Walk::outdoors);
    });
    room.back({.to = "2.2-64", .walk = Walk::outdoors});
    room.hints({
        {scene(66), Point{320, 240}},
        {scenesBut(66), backHint},
    });
}

const RoomScene scene{"2.2-65", build};

}  // namespace
}  // namespace peakhaven
