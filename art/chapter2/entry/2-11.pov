// The shelf room, the second of the side rooms: whitewashed over a black dado, shelves of cloth on the left, the
// loom with its crimson web on the right, and in the middle the niche of red stone where the red gem lies.
#include "entry.inc"

RoomCamera(1.6, 150, 300)
Ares()
#include "sideroom.inc"

object { ShelfRoom }
object { ShelfRoomLights }
