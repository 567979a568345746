// Into the grape barrel, from above, its lid off: its dark staves and hoops, and on the
// barrel's dry floor the grape barrel key, the item's own model. Key 0 draws the barrel without it.
#include "kit.inc"
#include "wing.inc"
#include "store.inc"

#ifndef (Key) #declare Key = 1; #end

CloseUpCamera(1.9, 70, 330)
Ares()

#declare Rim = 1.05;
// The barrel stands so that its floor's middle is at column 225, row 215.
#declare Floor = OnLevel(225, 215, Rim*0.2 + 0.02);
object { WingFloor(-4, 4, -2, 6) }
object { Barrel(Rim, 2) scale 1.3 translate <Floor.x, 0, Floor.z> - y*Rim*0.3*0 }
#if (Key) object { GrapeBarrelKey scale 4.5 rotate y*70 translate OnLevel(220, 210, Rim*1.3*0.22) } #end
light_source { <Floor.x - 0.3, 2.6, Floor.z - 0.6> rgb <1, 0.75, 0.5>*0.9 spotlight point_at Floor radius 20 falloff 35 }
WingLight(<Floor.x, 1, Floor.z>)
