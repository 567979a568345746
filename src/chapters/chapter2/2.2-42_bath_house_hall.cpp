// The entrance hall of the bath-house, behind the statue court's door. The passage on the left leads on to the
// bathing room.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area passage{20, 40, 120, 220};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-42.jpg");
    room.exit({.area = passage, .to = "2.2-43", .walk = Walk::indoors});
    room.back({.to = "2.2-40", .walk = Walk::outdoors});
    room.detail({240, 160, 190, 90}, "Nothing interesting there.");
    room.hints({
        {scenes(43, 44), Point{70, 140}},
        {scenesUpTo(42), backHint},
        {scenesFrom(45), backHint},
    });
}

const RoomScene scene{"2.2-42", build};

}  // namespace
}  // namespace peakhaven
