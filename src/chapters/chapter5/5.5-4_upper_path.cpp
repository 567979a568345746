// The last stretch of the path below the temple.
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {
namespace {

void build(Room& room) { walkOn(room, {.picture = "images/chapter5/5-4.jpg", .to = "5.5-5", .hint = Point{250, 190}}); }

const RoomScene scene{"5.5-4", build};

}  // namespace
}  // namespace peakhaven
