// The pillow on the bed, close to and from above: its linen bulging over something hard in the middle. Slit =
// 1 shows it slit open over the bulge, the wool spilling out; Key = 1 lays the golden square key in the cut.
// Both are patches over the whole pillow.
#include "kit.inc"
#include "house.inc"

#ifndef (Slit) #declare Slit = 0; #end
#ifndef (Key) #declare Key = 1; #end

CloseUpCamera(1.95, 68, 330)
Athena()

#declare BedTop = 0.62;
#declare Centre = OnLevel(240, 160, BedTop + 0.06);
#declare Centre = <Centre.x, 0, Centre.z>;

// The bed's linen and cover, the headboard behind, the wall and its band.
object { Bed(1.3, 2.1, BedTop, CoverTint) translate Centre + <0, 0, -0.75> }
object { HouseWall(4, 3, NoHoles) translate Centre + <-2, 0, 0.32> }
object { HouseFloor(-3, 3, -1, 3) translate Centre }
light_source { Centre + <-1.5, 2.6, -1.2> rgb <1, 0.93, 0.8>*1.5 SoftShadow(0.8) }
light_source { Centre + <1.5, 2.2, -1.8> rgb <0.75, 0.8, 0.9>*0.6 shadowless }

// The blue cover turned down below the pillow, and a comb of bone left on the sheet.
#declare Fold = OnLevel(240, 300, BedTop + 0.05);
superellipsoid { <0.3, 0.5> scale <0.72, 0.05, 0.14> rotate x*4 translate <Centre.x, BedTop + 0.02, Fold.z> Cloth(CoverTint) }
box { <-0.72, BedTop + 0.06, Fold.z + 0.06>, <0.72, BedTop + 0.075, Fold.z + 0.1> pigment { rgb <0.85, 0.78, 0.6> } translate x*Centre.x }
union {
  box { <-0.05, 0, -0.015>, <0.05, 0.006, 0.015> }
  #for (I, 0, 9) box { <-0.045 + I*0.01, 0, 0.015>, <-0.041 + I*0.01, 0.005, 0.04> } #end
  pigment { rgb <0.9, 0.86, 0.74> } finish { specular 0.3 }
  rotate y*30 translate OnLevel(365, 248, BedTop + 0.005)
}

// States come last.
object { BedPillow(1.1, Slit, Key) rotate y*3 translate Centre + y*(BedTop + 0.04) }
