// The north courtyard: the way on to the dig site and the gate, a door that leads into the room behind it once the
// hammer box key has opened it, and a loose floor tile looked at closer.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area wayOn{260, 0, 240, 240};
constexpr Area door{160, 40, 100, 180};
constexpr Area floorTile{0, 160, 160, 100};
constexpr Point doorHint{210, 140};

void build(Room& room) {
    room.owns({courtyardDoorOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-30a.jpg");
    room.picture("images/chapter3/3-30b.jpg", Point{235, 140}, Size{130, 180})
        .setVisible(room.is(courtyardDoorOpen))
        .setHitTestable(false);
    room.exit({.area = wayOn, .to = "3.3-37", .walk = Walk::outdoors, .touch = true});
    // The door leads into the close-up of its lock while it is locked, and straight through once it is open.
    room.onTouch(room.area(door), [&room](Phase phase, Point at) {
        if (phase == Phase::began) room.finger(at);
        if (phase != Phase::ended && phase != Phase::cancelled) return;
        room.go(room.is(courtyardDoorOpen) ? "3.3-34" : "3.3-31", Walk::outdoors, at);
    });
    room.exit({.area = floorTile, .to = "3.3-33", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "3.3-23", .walk = Walk::outdoors});
    room.hints({
        {scene(31), doorHint},
        {scenes(34, 36), doorHint},
        {scenes(32, 33), Point{90, 210}},
        {scenesFrom(37), Point{390, 120}},
        {scenesUpTo(30), back},
    });
}

const RoomScene scene{"3.3-30", build};

}  // namespace
}  // namespace peakhaven
