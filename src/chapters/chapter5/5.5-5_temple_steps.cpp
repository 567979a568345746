// The steps up to the temple.
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {
namespace {

void build(Room& room) { walkOn(room, {.picture = "images/chapter5/5-5.jpg", .to = "5.5-6", .hint = Point{245, 160}}); }

const RoomScene scene{"5.5-5", build};

}  // namespace
}  // namespace peakhaven
