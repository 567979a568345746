// The court before the chapter's gate, reached from the room west of the Armory square. The gate lies ahead; a
// side way on the right leads to a yard.
#include <string_view>

#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Area toGate{50, 50, 290, 200};
constexpr Area toYard{340, 120, 140, 120};
constexpr Point backHint{260, 300};  // the back arrow

// Both ways light the down arrow while they are touched, and lead on when the touch ends.
void way(Room& room, Area area, std::string_view to) {
    room.onTouch(room.area(area), [&room, to](Phase phase, Point at) {
        if (phase == Phase::began) foregroundarrowpressed(room.world(), ArrowStyle::smooth, ArrowDirection::down);
        if (phase == Phase::ended || phase == Phase::cancelled) room.go(to, Walk::outdoors, at);
    });
}

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-64a.jpg");
    way(room, toGate, "2.2-67");
    way(room, toYard, "2.2-65");
    room.back({.to = "2.2-56", .walk = Walk::outdoors});
    room.hints({
        {scenes(67, 68), Point{200, 150}},
        {scenes(65, 66), Point{430, 180}},
        {scenesUpTo(63), backHint},
        {scenesFrom(69), backHint},
    });
}

const RoomScene scene{"2.2-64", build};

}  // namespace
}  // namespace peakhaven
