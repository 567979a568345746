// The niche of the shelf room, close: its lowest shelf of red stone with the big red gem on it while NicheGem
// is 1, where the game draws the empty shelf's patch; jars and a lamp on the shelves above.
#include "entry.inc"

Ares()
#include "sideroom.inc"
CloseUpCamera(NicheShelves[0] + 0.7, 14, 330)

// The room moved so that the gem shows at (242, 260).
#declare GemMiddle = NicheGemMid;
#declare GemHere = OnLevel(242, 265, GemMiddle.y);
#declare Move = <GemHere.x - GemMiddle.x, 0, GemHere.z - GemMiddle.z>;
object { ShelfRoom translate Move }
object { ShelfRoomLights translate Move }
light_source { GemHere + <-0.3, 0.8, -1> rgb <1, 0.85, 0.7>*0.5 SoftShadow(0.3) }
