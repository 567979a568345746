// The foot of the path up to the temple, where the guard has left the traveller with the medallions. The city's
// maps are of no use any more up here, so the map stays behind; it goes on every visit, and once it has gone
// nothing more happens to the backpack.
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.take("map");
    walkOn(room, {.picture = "images/chapter5/5-1.jpg", .to = "5.5-2", .hint = Point{280, 140}});
}

const RoomScene scene{"5.5-1", build};

}  // namespace
}  // namespace peakhaven
