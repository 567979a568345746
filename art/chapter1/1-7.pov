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

// Around the basin: a jug on the floor, a sack and a basket of limes by the wall, a towel over the rim, and in a
// niche of the wall an oil lamp and a comb.
object { Pot(0.32, ClayTint, 0.4) translate OnGround(410, 290) }
object { Sack(0.7, SackTint) translate OnGround(70, 250) }
object { Basket(0.45, 0.25, WickerTint) translate OnGround(95, 300) }
#for (Lime, 0, 7)
  sphere { 0, 0.04 scale <1, 0.85, 1> pigment { rgb <0.5, 0.62, 0.12>*(0.8 + 0.3*rand(Dice)) } finish { specular 0.3 }
    translate OnGround(95, 300) + <0.12*(rand(Dice) - 0.5)*2, 0.25, 0.12*(rand(Dice) - 0.5)*2> }
#end
// The towel: a cloth hanging over the rim on the basin's right side.
mesh2 {
  vertex_vectors { 8, <0.44, 0.97, -0.12>, <0.44, 0.97, 0.12>, <0.52, 0.96, -0.13>, <0.52, 0.96, 0.13>,
    <0.55, 0.7, -0.14>, <0.56, 0.68, 0.12>, <0.57, 0.45, -0.12>, <0.58, 0.46, 0.13> }
  face_indices { 6, <0, 1, 3>, <0, 3, 2>, <2, 3, 5>, <2, 5, 4>, <4, 5, 7>, <4, 7, 6> }
  Cloth(<0.72, 0.36, 0.22>)
  translate Centre
}
// The niche, high in the wall to the right of the spout, clear of the owl in the top left corner.
difference {
  box { <0.55, 1.2, 0.7>, <0.95, 1.65, 0.76> }
  box { <0.6, 1.25, 0.6>, <0.9, 1.6, 0.74> }
  Whitewash(WashTint)
  translate Centre
}
object { OilLamp() translate Centre + <0.72, 1.25, 0.64> }

// States come last.
#if (Soap)
  superellipsoid {
    <0.4, 0.4> scale <0.075, 0.03, 0.045> rotate y*25
    texture { pigment { rgb <0.92, 0.88, 0.7> } finish { specular 0.3 roughness 0.05 } normal { bumps 0.1 scale 0.01 } }
    translate OnLevel(240, 155, 0.93)
  }
#end
