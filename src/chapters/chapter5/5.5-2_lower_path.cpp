// Higher up the path to the temple.
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {
namespace {

void build(Room& room) { walkOn(room, {.picture = "images/chapter5/5-2.jpg", .to = "5.5-3", .hint = Point{270, 100}}); }

const RoomScene scene{"5.5-2", build};

}  // namespace
}  // namespace peakhaven
