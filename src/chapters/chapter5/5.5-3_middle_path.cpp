// Halfway up the path, the temple comes into view.
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {
namespace {

void build(Room& room) { walkOn(room, {.picture = "images/chapter5/5-3.jpg", .to = "5.5-4", .hint = Point{280, 160}}); }

const RoomScene scene{"5.5-3", build};

}  // namespace
}  // namespace peakhaven
