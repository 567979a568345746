// The fire room off the cabinet room: a low room of smoky whitewash round a raised hearth in the back wall, the
// token panel on its hood. On the right a table of pots, jars and baskets under a shelf; on the left a rack of
// firewood, bellows and hanging pans. Lit = 1 the fire burns, 0 cold ashes; Key = 1 the key on the ashes (a patch
// over the cold hearth).
#include "kit.inc"
#include "household.inc"
#include "hearth.inc"

#ifndef (Lit) #declare Lit = 1; #end
#ifndef (Key) #declare Key = 0; #end

RoomCamera(1.6, 114, 300)
Athena()

#declare Back = 3;
#declare Ceiling = 3.5;

box { <-4, -0.2, -1>, <4, 0, Back + 1> WeatheredStone(PavingTint*0.85) }
object { Paving(8, -0.5, Back, PavingTint) }
object { BeamCeiling(-4, 4, -1, Back + 0.5, Ceiling, 4) }
object { PlasterWall(8, Ceiling, WashTint*0.93, <0.55, 0.25, 0.1>, union { Opening(5.4, 0.6, 0.6, 2.5) Opening(4 - FireWidth/2 + 0.05, FireWidth - 0.1, FireHeight, HearthRise) }) translate <-4, 0, Back> }
// The sky beyond the little window.
box { <1.2, 2.3, Back + 0.6>, <2.2, 3.3, Back + 0.7> pigment { rgb <0.75, 0.85, 1> } finish { emission 1 diffuse 0 } }
// Soot over the hearth, darkening the plaster up to the beams.
box { <-1.1, 1.5, Back - 0.03>, <1.1, Ceiling, Back - 0.02>
  pigment { gradient y scale Ceiling color_map { [0 rgbt <0.1, 0.09, 0.08, 1>] [0.5 rgbt <0.1, 0.09, 0.08, 0.7>] [1 rgbt <0.1, 0.09, 0.08, 0.35>] } }
  finish { diffuse 0.5 } }
object { PlasterWall(5, Ceiling, WashTint*0.9, <0.55, 0.25, 0.1>, NoHoles) rotate -y*90 translate <-2.8, 0, -1.5> }
object { PlasterWall(5, Ceiling, WashTint*0.9, <0.55, 0.25, 0.1>, NoHoles) rotate y*90 translate <3.4, 0, Back> }
object { Hearth(Lit, Key) translate z*Back }
// The small high window right of the hearth, with the morning coming in.
light_source { <1.7, 3.6, Back + 2> rgb <1, 0.93, 0.8>*1.4 spotlight point_at <0.4, 0, 1.5> radius 12 falloff 30 SoftShadow(0.4) }

// Left: a rack of firewood, the bellows and two pans hanging from pegs, a tall jar.
object { Firewood(0.7, 4) rotate y*90 translate <-1.9, 0, Back - 0.35> }
object { Shelves(0.8, 0.35, 1.6, 1.6, 1) translate <-2.3, 0, Back - 0.01> }
#for (I, 0, 1) object { Pot(0.26, ClayTint*(0.8 + 0.25*I), 0.3) translate <-2.1 + I*0.35, 1.66, Back - 0.18> } #end
#for (I, 0, 1)
  union {
    cylinder { 0, -z*0.02, 0.16 - 0.04*I }
    cylinder { <0, 0.14 - 0.04*I, -0.01>, <0, 0.4 - 0.04*I, -0.01>, 0.015 }
    Bronze(BronzeTint*0.8)
    translate <-2.15 + 0.38*I, 2.05, Back - 0.03>
  }
#end
object { Amphora(1.05, ClayTint*0.9) translate OnGround(48, 262) }
// Bellows leaning by the hearth.
union {
  prism { -0.03, 0.03, 4, <0, 0>, <0.22, 0.08>, <0.22, -0.08>, <0, 0> rotate x*90 }
  cylinder { <0, 0, 0>, <-0.12, 0, 0>, 0.012 }
  WoodGrain(<0.35, 0.2, 0.1>, z*90)
  rotate z*70 translate <-1.15, 0.3, Back - 0.45>
}

// Right: a table against the wall with pots, a jug, baskets and a sack; a shelf of jars above it.
object { Table(1.4, 0.6, 0.8) translate <1.9, 0, Back - 0.4> }
object { Pot(0.3, ClayTint, 0.5) translate <1.45, 0.8, Back - 0.35> }
object { Amphora(0.45, <0.58, 0.32, 0.13>) translate <1.85, 0.8, Back - 0.4> }
object { Basket(0.4, 0.2, WickerTint) translate <2.35, 0.8, Back - 0.4> }
object { Shelves(1.4, 0.3, 1.7, 1.7, 1) translate <1.2, 0, Back - 0.01> }
#for (I, 0, 3) object { Pot(0.2 + 0.04*mod(I, 2), ClayTint*(0.75 + 0.15*I), 0.5) translate <1.35 + I*0.35, 1.76, Back - 0.15> } #end
object { Sack(0.55, SackTint) translate <2.5, 0, Back - 0.9> }
object { Basket(0.45, 0.3, WickerTint) translate <1.4, 0, Back - 0.8> }
#for (I, 0, 2) object { Herbs(0.35, <0.35, 0.42, 0.2>) translate <1.4 + 0.5*I, Ceiling - 0.3, Back - 0.3> } #end

// The daylight of the cabinet room through the doorway behind the eye, and the sky's light.
light_source { <0, 2.2, -1.2> rgb <0.8, 0.82, 0.88>*(Lit ? 0.7 : 1.1) spotlight point_at <0, 0.8, 3> radius 45 falloff 80 SoftShadow(0.8) }
light_source { <0, 3, 1> rgb <0.7, 0.72, 0.78>*0.3 shadowless }
