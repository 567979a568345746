// The west hall behind the iron-bound door: on the left the portrait of the war god in its frame of red stone
// (the way to the portrait wall, and once the ring is mended to the storeroom behind it), the trophy of shield
// and spears on its crimson hanging in the middle, and the tall shelves on the right. HallOpen = 1 shows the
// portrait swung aside on the passage.
#include "entry.inc"

RoomCamera(1.6, 150, 250)
Ares()
#include "hall.inc"

object { Hall }
object { HallLights }
object { Torch() rotate z*-15 translate <PortraitLeft + PortraitWidth + 0.45, 2.6, HallBack - 0.25> }
