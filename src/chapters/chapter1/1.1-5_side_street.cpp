// The side street off the arrival street. Light shows in the building on the right: the storeroom. A visit here
// is recorded nowhere.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area litBuilding{320, 50, 140, 200};

void build(Room& room) {
    room.background("images/chapter1/1-5.jpg");
    const Area back = room.back({.to = "1.1-1", .walk = Walk::outdoors});
    room.exit({.area = litBuilding, .to = "1.1-6", .walk = Walk::indoors});
    room.details({
        {{0, 105, 60, 150}, "That door looks boarded up and abandoned."},
        {{70, 200, 110, 65}, "Two empty pots."},
        {{170, 10, 140, 80}, "You can see a light coming from inside this building."},
    });
    room.hints({
        {scenes(6, 7), litBuilding},
        {scenesFrom(8), back},
        {scenesUpTo(4), back},
    });
}

const RoomScene scene{"1.1-5", build};

}  // namespace
}  // namespace peakhaven
