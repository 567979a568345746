// The storeroom off the side street: oil jars on the shelves, sacks of grain, firewood, and three little pots in
// the middle of the room. Daylight falls in through the doorway on the right, from the room of the water basin.
// Pots = 1 shows the pots, 0 the room once the pot is taken; the pots are patches over that picture.
#include "kit.inc"

#ifndef (Pots) #declare Pots = 1; #end

RoomCamera(1.6, 150, 330)
Athena()

#declare Back = 5.2;
#declare Left = -2.9;
#declare Right = 2.6;

// Floor of beaten earth and worn slabs, walls of plaster over stone, a beamed ceiling.
box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(PavingTint*0.8) }
object { Paving(5.4, 0.5, Back, PavingTint*0.9) translate x*-0.15 }
object { PlasterWall(Right - Left, 3.2, WashTint*0.95, <0.5, 0.26, 0.12>, NoHoles) translate <Left, 0, Back> }
object { PlasterWall(6.5, 3.2, WashTint*0.92, <0.5, 0.26, 0.12>, NoHoles) rotate -y*90 translate <Left, 0, -1> }
// The right wall has the doorway to the basin room.
object {
  PlasterWall(6.5, 3.2, WashTint*0.92, <0.5, 0.26, 0.12>, union { Opening(3.05, 1.15, 2.3, 0) })
  rotate y*90 translate <Right + 0.45, 0, Back + 0.2>
}
box { <Left, 3.2, -1>, <Right + 0.5, 3.4, Back + 0.5> OldWood(<0.25, 0.16, 0.09>) }
#for (Z, 0, Back, 0.9) box { <Left, 2.95, Z>, <Right + 0.5, 3.2, Z + 0.22> OldWood(<0.25, 0.16, 0.09>) } #end

// The basin room beyond the doorway, bright with the sun through its window.
box { <Right + 0.5, 0, 0>, <Right + 5, 3.2, 5> hollow Whitewash(WashTint) }
light_source { <Right + 3, 2.8, 1.8> rgb <1, 0.92, 0.8>*1.6 fade_distance 3 fade_power 2 SoftShadow(0.8) }
light_source { <Right + 1.4, 2.0, 2.2> rgb <1, 0.9, 0.76>*0.8 fade_distance 2.5 fade_power 2 }
object { Pot(0.7, ClayTint, 0) translate <Right + 1.4, 0, 2.9> }

// Light from the street behind the eye, soft and cool, and an oil lamp on the back shelf.
light_source { <0.2, 2.6, -1.5> rgb <0.75, 0.8, 0.9>*0.9 spotlight point_at <0, 0.6, 3.5> radius 40 falloff 70 SoftShadow(1) }

// Left: shelves of oil jars halfway up, sacks of grain below.
object { Shelves(2.4, 0.45, 0.9, 1.9, 3) rotate -y*90 translate <Left + 0.02, 0, 0.6> }
#for (I, 0, 4) object { Amphora(0.45, <0.55, 0.3, 0.12>) translate <Left + 0.25, 0.94, 1.0 + I*0.42> } #end
#for (I, 0, 3) object { Amphora(0.4, <0.48, 0.26, 0.1>) translate <Left + 0.25, 1.42, 1.1 + I*0.5> } #end
object { Sack(0.8, SackTint) translate OnGround(40, 290) }
object { Sack(0.7, SackTint*0.9) translate OnGround(95, 275) }
object { Sack(0.65, SackTint*1.05) translate OnGround(20, 250) }

// Bottom, left of the middle: firewood stacked along the floor.
object { Firewood(0.9, 3) rotate y*10 translate OnGround(165, 300) }

// Top right: a high shelf with more oils.
object { Shelves(1.8, 0.4, 2.2, 2.5, 2) translate <Right - 1.9, 0, Back - 0.02> }
#for (I, 0, 3) object { Amphora(0.42, <0.58, 0.32, 0.13>) translate <Right - 1.65 + I*0.45, 2.24, Back - 0.22> } #end
object { OilLamp() translate <Left + 1.2, 1.93, Back - 0.2> }

// The middle of the room: a crate and a low table under the three little pots' places.
object { Crate(0.9, 0.75, 0.6) translate OnGround(240, 208) }
object { Table(1.0, 0.6, 0.9) translate OnGround(318, 194) }
object { Basket(0.5, 0.3, WickerTint) translate OnGround(120, 215) }
object { Rubble(<-1, 0, 2>, 0.5, 8, StoneTint) }

// States come last, so that the dice of everything above fall the same in every state.
#if (Pots)
  #declare LittlePot = object { Pot(0.26, ClayTint*1.1, 0.5) };
  object { LittlePot scale 1.4 translate OnLevel(240, 196, 0.75) }
  object { LittlePot scale 0.95 translate OnLevel(315, 154, 0.9) }
  object { LittlePot scale 0.9 translate OnGround(240, 252) }
#end
