// The room of the trident door. Shut, the door is the puzzle of tridents and bolts; once they all touch it stands
// open and leads into the Kraken hall.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area door{200, 10, 120, 170};

void build(Room& room) {
    room.owns({tridentDoorSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-3a.jpg");
    Node open = room.picture("images/chapter4/4-3b.jpg", Point{267, 99}, Size{120, 170});
    open.setVisible(room.is(tridentDoorSolved));
    // Where the door leads is asked when the finger lifts, so an open door leads in at once.
    room.onTouch(room.area(door), [&room](Phase phase, Point at) {
        if (phase == Phase::began) room.finger(at);
        if (phase != Phase::ended && phase != Phase::cancelled) return;
        if (room.is(tridentDoorSolved)) {
            room.go("4.4-5", Walk::indoors, at);
        } else {
            room.go("4.4-4", Walk::outdoors, at);
        }
    });
    const Area back = room.back({.to = "4.4-2", .walk = Walk::outdoors});
    room.hints({
        {scenes(4, 7), Point{260, 80}},
        {scenesFrom(-1'000'000), back},
    });
}

const RoomScene scene{"4.4-3", build};

}  // namespace
}  // namespace peakhaven
