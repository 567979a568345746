// The bronze bowl on the hall's shelf, close, seen from a little above: the magnetic rock lies in it while
// ShelfRock is 1, two iron nails clinging to it; the blue pots below, the lamp beside, the shelf above.
#include "entry.inc"

#ifndef (ShelfRock) #declare ShelfRock = 1; #end

Ares()
#include "hall.inc"
CloseUpCamera(ShelfMiddle + 0.1 + 0.73, 24, 360)

// The hall moved so that the rock's middle shows at (268, 225), where the game draws it.
#declare RockInHall = <ShelfLeft, 0, HallBack> + BowlAt + <0.01, 0.09, 0>;
#declare RockHere = OnLevel(268, 225, RockInHall.y);
#declare Move = <RockHere.x - RockInHall.x, 0, RockHere.z - RockInHall.z>;
object { Hall translate Move }
object { HallLights translate Move }
light_source { RockHere + <-0.5, 0.7, -1.2> rgb <1, 0.82, 0.62>*0.45 SoftShadow(0.3) }
