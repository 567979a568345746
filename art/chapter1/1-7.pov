// The water basin of the storeroom, seen from above: a round stone basin of clear water on its pedestal, fed by a
// bronze spout in the wall, with a cake of soap lying on its rim. Soap = 1 shows the soap, Splash = 1 the water
// stirred as the pot is filled; both are patches over the still basin.
#include "kit.inc"

#ifndef (Soap) #declare Soap = 0; #end
#ifndef (Splash) #declare Splash = 0; #end

CloseUpCamera(2.9, 50, 420)
Athena()

// The basin's centre shows at the middle of its touch area (240, 160).
#declare Centre = OnLevel(240, 160, 0.95);
#declare Centre = <Centre.x, 0, Centre.z>;

// The floor and the wall behind, lit by the window of the room.
box { <-4, -0.1, -2>, <4, 0, 8> WeatheredStone(PavingTint*0.85) }
object { Paving(8, -1, 8, PavingTint) }
object {
  PlasterWall(6, 3, WashTint*0.96, BandTint, NoHoles)
  translate <-3, 0, Centre.z + 0.75>
}
light_source { <-2.5, 3.2, Centre.z - 0.8> rgb <1, 0.93, 0.8>*1.7 SoftShadow(1.2) }
light_source { <1.5, 2.5, Centre.z - 2.5> rgb <0.7, 0.78, 0.9>*0.6 shadowless }

#include "basin.inc"
object { Basin translate Centre }
#if (Splash)
  // The water stirred where the pot goes in: rings spreading over the surface.
  disc {
    y*0.902, y, 0.3
    texture {
      pigment { rgbt 1 }
      normal { ripples 0.9 frequency 9 translate <0.12, 0, -0.05> }
      finish { specular 0.9 roughness 0.004 reflection 0.25 }
    }
    translate Centre
  }
#end

// The bronze spout in the wall above the basin: a plate with a rim, the pipe, and its thin stream.
union {
  box { <-0.12, 1.22, 0.72>, <0.12, 1.46, 0.75> }
  torus { 0.07, 0.015 rotate x*90 translate <0, 1.34, 0.715> }
  cylinder { <0, 1.34, 0.72>, <0, 1.34, 0.46>, 0.03 }
  torus { 0.03, 0.01 rotate x*90 translate <0, 1.34, 0.46> }
  Bronze(BronzeTint)
  translate Centre
}
cylinder { <0, 1.33, 0.46>, <0, 0.9, 0.42>, 0.008 WaterMaterial(<0.6, 0.7, 0.7>) translate Centre }

// A jug and a rag beside the basin, and the edge of a bench.
object { Pot(0.32, ClayTint, 0.4) translate OnGround(410, 290) }
object { Crate(0.7, 0.4, 0.5) rotate y*20 translate OnGround(80, 280) }

// States come last.
#if (Soap)
  superellipsoid {
    <0.4, 0.4> scale <0.075, 0.03, 0.045> rotate y*25
    texture { pigment { rgb <0.92, 0.88, 0.7> } finish { specular 0.3 roughness 0.05 } normal { bumps 0.1 scale 0.01 } }
    translate OnLevel(240, 155, 0.93)
  }
#end
