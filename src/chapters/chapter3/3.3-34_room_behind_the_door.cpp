// The room behind the courtyard's door: scratches on the wall looked at closer, and the saltpeter on the floor
// while it is still there.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area saltpeter{10, 210, 60, 70};
constexpr Area wallClue{110, 30, 100, 100};

void build(Room& room) {
    room.owns({saltpeterOnFloor});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-34a.jpg");
    Node lying = room.picture("images/chapter3/3-34b.jpg", saltpeter);
    lying.setVisible(room.is(saltpeterOnFloor));
    room.onTouch(lying, [&room](Phase phase, Point at) {
        if (phase == Phase::began) room.finger(at);
        if (phase == Phase::ended || phase == Phase::cancelled) room.go("3.3-36", Walk::silent, at);
    });
    room.exit({.area = wallClue, .to = "3.3-35", .touch = true});
    const Area back = room.back({.to = "3.3-30", .walk = Walk::outdoors});
    room.hints({
        {scene(35), Point{170, 80}},
        {scene(36), Point{40, 250}},
        {scenesUpTo(34), back},
        {scenesFrom(37), back},
    });
}

const RoomScene scene{"3.3-34", build};

}  // namespace
}  // namespace peakhaven
