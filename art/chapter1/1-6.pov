// The storeroom off the side street: oil jars on the shelves, sacks of grain, firewood, and three little pots in
// the middle of the room. Daylight falls in through the doorway on the right, from the room of the water basin.
// Pots = 1 shows the pots, 0 the room once the pot is taken; the pots are patches over that picture.
#include "kit.inc"

#ifndef (Pots) #declare Pots = 1; #end

RoomCamera(1.6, 140, 300)
Athena()

// A tall storeroom: the back wall at z 5.5 carries the doorway to the basin room on its right, under the
// doorway's touch area (x 350 to 450), with the high shelf of oils above it.
#declare Back = 5.5;
#declare Left = -3;
#declare Right = 4.2;
#declare Ceiling = 4;
#declare Beams = <0.25, 0.16, 0.09>;

box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(PavingTint*0.8) }
object { Paving(7.2, -0.5, Back, PavingTint*0.9) translate x*0.6 }
object {
  PlasterWall(Right - Left, Ceiling, WashTint*0.95, <0.5, 0.26, 0.12>, union { Opening(5.05, 1.5, 2.6, 0) })
  translate <Left, 0, Back>
}
object { PlasterWall(6.5, Ceiling, WashTint*0.92, <0.5, 0.26, 0.12>, NoHoles) rotate -y*90 translate <Left, 0, -1> }
object { PlasterWall(6.5, Ceiling, WashTint*0.92, <0.5, 0.26, 0.12>, NoHoles) rotate y*90 translate <Right, 0, Back> }
box { <Left, Ceiling, -1>, <Right, Ceiling + 0.2, Back + 0.5> BoardWood(Beams) }
#for (Z, 0, Back, 1.1) box { <Left, Ceiling - 0.28, Z>, <Right, Ceiling, Z + 0.24> BoardWood(Beams) } #end
// The doorway's frame of stone.
object { Block(<2, 0, Back - 0.08>, <2.2, 2.6, Back + 0.5>, StoneTint) }
object { Block(<3.5, 0, Back - 0.08>, <3.7, 2.6, Back + 0.5>, StoneTint) }
object { Block(<1.9, 2.6, Back - 0.1>, <3.8, 2.85, Back + 0.5>, StoneTint) }

// The basin room beyond the doorway, bright with the sun through its window.
difference {
  box { <1, -0.1, Back + 0.45>, <6, Ceiling, Back + 4> }
  box { <1.1, 0, Back + 0.3>, <5.9, Ceiling - 0.1, Back + 3.9> }
  Whitewash(WashTint)
}
light_source { <3, 3, Back + 2.5> rgb <1, 0.92, 0.8>*1.8 fade_distance 3 fade_power 2 SoftShadow(0.8) }
#include "basin.inc"
object { Basin translate <3.9, 0, Back + 1.9> }
object { Pot(0.32, ClayTint, 0.4) translate <3.9, 0, Back + 1.6> }
object { Amphora(0.8, ClayTint) translate <2.4, 0, Back + 3.2> }

// Light from the street behind the eye, soft and cool, and an oil lamp burning on the left shelf.
light_source { <0.5, 2.8, -1.2> rgb <0.75, 0.8, 0.9>*1.1 spotlight point_at <0, 0.8, 4> radius 45 falloff 75 SoftShadow(1) }

// Left: shelves of oil jars on the left wall near the back (x 0 to 90, y 110 to 190), sacks of grain below.
object { Shelves(2.2, 0.45, 0.95, 1.75, 3) rotate -y*90 translate <Left + 0.02, 0, 3.2> }
#for (I, 0, 4) object { Amphora(0.36, <0.55, 0.3, 0.12>) translate <Left + 0.24, 0.99, 3.45 + I*0.4> } #end
#for (I, 0, 3) object { Amphora(0.34, <0.48, 0.26, 0.1>) translate <Left + 0.24, 1.39, 3.5 + I*0.5> } #end
object { OilLamp() translate <Left + 0.25, 1.79, 4.2> }
object { Sack(0.75, SackTint) translate OnGround(40, 262) }
object { Sack(0.7, SackTint*0.9) translate OnGround(92, 250) }
object { Sack(0.62, SackTint*1.05) translate OnGround(22, 232) }

// Bottom, left of the middle: firewood stacked on the floor.
object { Firewood(0.9, 3) rotate y*80 translate OnGround(165, 298) }

// Top right: the high shelf of oils over the doorway.
object { Shelves(2.4, 0.35, 3.1, 3.1, 1) translate <1.7, 0, Back - 0.01> }
#for (I, 0, 4) object { Amphora(0.42, <0.58, 0.32, 0.13>) translate <1.95 + I*0.5, 3.14, Back - 0.18> } #end

// The middle: a stack of crates and a shelf, the stands of the three little pots.
#declare Largest = At(240, 197, 3);
#declare Upper = At(315, 157, 3.3);
#declare Lower = At(240, 252, 2.8);
object { Crate(0.8, Largest.y/2, 0.6) translate <Largest.x, 0, Largest.z> }
object { Crate(0.7, Largest.y/2, 0.55) rotate y*8 translate <Largest.x, Largest.y/2, Largest.z> }
object { Crate(0.6, Lower.y, 0.5) rotate -y*6 translate <Lower.x - 0.05, 0, Lower.z - 0.1> }
object { Shelves(0.8, 0.45, Upper.y, Upper.y, 1) translate <Upper.x - 0.4, 0, Upper.z + 0.22> }
box { <Upper.x - 0.4, 0, Upper.z + 0.15>, <Upper.x + 0.4, Upper.y, Upper.z + 0.22> BoardWood(Beams) }
object { Basket(0.5, 0.3, WickerTint) translate OnGround(125, 222) }
// Against the back wall, an old loom with a half-woven cloth; herbs drying from the beams.
object { Loom(1.5, 2.2, <0.2, 0.3, 0.5>) translate <-1.6, 0, Back - 0.02> }
#for (I, 0, 3) object { Herbs(0.45, <0.35, 0.42, 0.2>) translate <-2.2 + I*0.5, Ceiling - 0.3, 4.6 + 0.15*I> } #end
object { Rubble(<-1.5, 0, 3>, 0.5, 8, StoneTint) }

// States come last, so that the dice of everything above fall the same in every state.
#if (Pots)
  #declare LittlePot = object { Pot(1, ClayTint*1.1, 0.5) };
  object { LittlePot scale 0.6 translate Largest }
  object { LittlePot scale 0.42 translate Upper }
  object { LittlePot scale 0.32 translate Lower }
#end
