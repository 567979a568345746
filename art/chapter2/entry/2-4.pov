// The west hall's shelves, close: baskets at the foot, blue pots under the bronze bowl on the left (the way to
// the bowl), tall jars on the right, cloths and a lamp on the top shelf. The rock shows in the bowl, which is
// all the player could see from here; once it is taken the shelves are not reached again.
#include "entry.inc"

#declare ScaleHere = 0.009;  // metres a design unit on the shelves' face
CloseUpCamera(1.51, 0, 4/ScaleHere)
Ares()
#include "hall.inc"

// The hall moved so that the shelves' x 2.16 lies before the eye and their front 4 m away.
#declare Move = <-(ShelfLeft + 2.16), 0, 4 - (HallBack - 0.26)>;
object { Hall translate Move }
object { HallLights translate Move }
light_source { <0, 2.2, 1> rgb <1, 0.8, 0.6>*0.35 shadowless }
