// The gate at the end of Athena's part of the city. Its ring lock takes the medallion of Athena; once the lock is
// solved the gate opens, and through it lies chapter 2.
#include "chapters/chapter1/keys.h"
#include "chapters/common/gate.h"

namespace peakhaven {
namespace {

constexpr Gate gate{
    .chapter = 1,
    .lock = "1.1-54",
    .solved = ringLockSolved,
    .justSolved = ringLockJustSolved,
    .closedPicture = "images/chapter1/1-53a.jpg",
    .openPicture = "images/chapter1/1-53b.jpg",
    .backTo = "1.1-40",
    .gateArea = {130, 0, 220, 265},  // the gate itself, down to the strip of the back arrow
    .gateHint = Point{240, 140},
    .olderForm = true,
};

void build(Room& room) { gateRoom(room, gate); }

const RoomScene scene{"1.1-53", build};

}  // namespace
}  // namespace peakhaven
