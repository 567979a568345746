// The storeroom's basket, close, seen from above with its lid pushed aside: the big green gem on the straw while
// StoreGem is 1, under the place where the game draws the empty basket's patch.
#include "entry.inc"

Ares()
#include "storeroom.inc"
CloseUpCamera(BasketHigh + 0.85, 52, 400)

// The room moved so that the gem shows at (211, 158).
#declare GemHere = OnLevel(211, 158, GemAt.y);
#declare Move = <GemHere.x - GemAt.x, 0, GemHere.z - GemAt.z>;
object { Storeroom translate Move }
object { StoreLights translate Move }
light_source { GemHere + <-0.4, 1.2, -0.6> rgb <1, 0.85, 0.65>*0.5 SoftShadow(0.3) }
