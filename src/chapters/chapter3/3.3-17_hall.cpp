// The hall across the lava river. The flying machine stands on the left, the desk room lies ahead and the forge on
// the right; once the pictures above the desk are set right they can be seen from here.
#include "chapters/chapter3/keys.h"

namespace peakhaven {
namespace {

constexpr Area toFlyingMachine{0, 80, 140, 140};
constexpr Area toDeskRoom{140, 80, 140, 140};
constexpr Area toForge{280, 40, 200, 220};
constexpr Point backHint{260, 300};

void build(Room& room) {
    room.owns({deskPicturesSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-17a.jpg");
    room.picture("images/chapter3/3-17b.jpg", {200, 140}, {60, 60}).setVisible(room.is(deskPicturesSolved));
    room.exit({.area = toFlyingMachine, .to = "3.3-18", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toDeskRoom, .to = "3.3-19", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toForge, .to = "3.3-21", .walk = Walk::outdoors, .touch = true});
    room.back({.to = "3.3-15", .walk = Walk::outdoors});
    room.hints({
        {scenes(19, 20), Point{210, 160}},
        {scenes(21, 22), Point{400, 180}},
        {scenesUpTo(18), backHint},
        {scenesFrom(23), backHint},
    });
}

const RoomScene scene{"3.3-17", build};

}  // namespace
}  // namespace peakhaven
