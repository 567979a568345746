// The gate at the end of Hephaestus's part of the city. Its tablet takes the medallion of Hephaestus and then its
// figures set right; once the tablet is solved the gate opens, and through it lies chapter 4.
#include "chapters/chapter3/keys.h"
#include "chapters/common/gate.h"

namespace peakhaven {
namespace {

constexpr Gate gate{
    .chapter = 3,
    .lock = "3.3-40",
    .solved = tabletSolved,
    .justSolved = tabletJustSolved,
    .medallionInLock = tabletMedallionInPlace,
    .closedPicture = "images/chapter3/3-39a.jpg",
    .openPicture = "images/chapter3/3-39d.jpg",
    // The medallion in the gate, and the same picture over the gate while it opens.
    .medallionPicture = "images/chapter3/3-39b.jpg",
    .openingLockPicture = "images/chapter3/3-39b.jpg",
    .lockPictureArea = {230, 130, 90, 60},
    .backTo = "3.3-37",
    .gateArea = {120, 40, 250, 220},
    .lockHint = Point{280, 160},
    .gateHint = Point{260, 160},
    .backHint = Point{260, 300},
    .openingTime = 2000,
};

void build(Room& room) { gateRoom(room, gate); }

const RoomScene scene{"3.3-39", build};

}  // namespace
}  // namespace peakhaven
