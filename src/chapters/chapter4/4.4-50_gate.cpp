// The gate at the end of Poseidon's part of the city. Its lock takes the medallion of Poseidon and then its gems
// set right; once the lock is solved the gate opens, and through it lies the last chapter.
#include "chapters/chapter4/keys.h"
#include "chapters/common/gate.h"

namespace peakhaven {
namespace {

constexpr Point onGate{240, 220};

constexpr Gate gate{
    .chapter = 4,
    .lock = "4.4-51",
    .solved = gateLockSolved,
    .justSolved = gateLockJustSolved,
    // The medallion lies in the lock, which the gate does not show.
    .medallionInLock = gateMedallionInPlace,
    .closedPicture = "images/chapter4/4-50a.jpg",
    .openPicture = "images/chapter4/4-50d.jpg",
    .openPictureArea = {173, 114, 140, 200},
    .backTo = "4.4-46",
    .backFinger = false,
    .gateArea = {120, 40, 250, 230},
    .lockHint = onGate,
    .gateHint = onGate,
    .backHint = Point{260, 300},
    .openingTime = 2000,
};

void build(Room& room) { gateRoom(room, gate); }

const RoomScene scene{"4.4-50", build};

}  // namespace
}  // namespace peakhaven
