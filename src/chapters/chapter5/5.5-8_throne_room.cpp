// The throne room, where the gods used to meet. Only its door at the bottom leads on, into the chamber with the
// eight slots. Once the medallions lie on the chamber's floor the walkthrough has nothing left to show, so the
// owl's circle no longer points at the door.
#include "chapters/chapter5/keys.h"
#include "chapters/chapter5/temple_path.h"

namespace peakhaven {
namespace {

constexpr Area door{180, 250, 120, 70};
constexpr Point doorHint{245, 270};

void build(Room& room) {
    const bool bagEmptied = room.is(medalsOnGround);
    walkOn(room, {.picture = "images/chapter5/5-8a.jpg",
                  .to = "5.5-9",
                  .hint = bagEmptied ? std::nullopt : std::optional<Point>{doorHint},
                  .way = door,
                  .walk = Walk::indoors});
    room.detail({55, 0, 370, 250}, "This must be the throne room, where the gods used to meet. Amazing.");
}

const RoomScene scene{"5.5-8", build};

}  // namespace
}  // namespace peakhaven
