// Before the temple's doors.
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {
namespace {

void build(Room& room) { walkOn(room, {.picture = "images/chapter5/5-6.jpg", .to = "5.5-7", .hint = Point{245, 180}}); }

const RoomScene scene{"5.5-6", build};

}  // namespace
}  // namespace peakhaven
