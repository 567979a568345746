// The gate at the end of Ares's part of the city. Its lock takes the medallion of Ares and five pegs set right;
// once the lock is solved the gate opens, and through it lies chapter 3.
#include "chapters/chapter2/keys.h"
#include "chapters/common/gate.h"

namespace peakhaven {
namespace {

constexpr Gate gate{
    .chapter = 2,
    .lock = "2.2-68",
    .solved = {"2-67_puzzleSolved"},
    .justSolved = gateJustSolved,
    .medallionInLock = gateLockMedallion,
    .closedPicture = "images/chapter2/2-67a.jpg",
    .openPicture = "images/chapter2/2-67d.jpg",
    .medallionPicture = "images/chapter2/2-67b.jpg",
    .openingLockPicture = "images/chapter2/2-67c.jpg",
    .lockPictureArea = {215, 150, 70, 90},
    .backTo = "2.2-64",
    .gateArea = {120, 40, 250, 220},
    .lockHint = Point{250, 190},
    .gateHint = Point{250, 190},
    .backHint = Point{260, 300},
};

void build(Room& room) { gateRoom(room, gate); }

const RoomScene scene{"2.2-67", build};

}  // namespace
}  // namespace peakhaven
