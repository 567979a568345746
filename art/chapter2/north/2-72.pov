// The room of the gem box: walls of bare red ashlar, a round window high in the back wall with the sunset in it,
// and under it a table with the gem box on it, its lid of crimson leather set with nine gems. Open 1 lifts the
// lid. A fire basket burns on the right; spears lean in the corner.
#include "kit.inc"
#include "household.inc"
#include "wing.inc"
#include "gembox.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.9, 80, 300)
Ares()

// The box's front foot at column 165 and row 182, on a table 0.9 high.
#declare TableTop = 0.9;
#declare Box = OnLevel(165, 182, TableTop) + z*BoxDeep/2;
#declare Back = Box.z + 1.6;

box { <-4, -0.05, -1>, <5, 0.01, Back> WeatheredStone(<0.72, 0.56, 0.46>) }
difference {
  object { StoneWall(9, 4, StoneTint*1.1) translate <-4, 0, Back> }
  cylinder { <Box.x + 1.5, 2.5, Back - 1>, <Box.x + 1.5, 2.5, Back + 1>, 0.55 }
}
torus { 0.57, 0.07 rotate x*90 translate <Box.x + 1.5, 2.5, Back - 0.02> Bronze(BronzeTint) }
sphere { <Box.x + 1.5, 2.5, Back + 8>, 5 pigment { rgb <1, 0.6, 0.35> } finish { emission 1.1 diffuse 0 } }
light_source { <Box.x + 1.5, 2.5, Back + 1.5> rgb <1, 0.7, 0.45>*1.4 spotlight point_at Box radius 25 falloff 50 SoftShadow(0.5) }
object { StoneWall(Back + 1, 4, StoneTint) rotate -y*90 translate <-2.6, 0, -1> }
object { StoneWall(Back + 1, 4, StoneTint) rotate y*90 translate <3.6, 0, Back> }
box { <-4, 3.9, -1>, <5, 4.1, Back + 0.5> BoardWood(WingBeams) }

object { Table(1.6, 0.9, TableTop) translate <Box.x + 0.15, 0, Box.z> }
object { GemBox(Open, 1, 0, 0) translate Box }
object { FireBasket(1.1, 1) translate <Box.x + 2.4, 0, Box.z + 0.4> }
object { LeaningSpears(4, 2) rotate y*-30 translate <-2.4, 0, Back - 0.6> }
object { Stool(0.45) translate <Box.x - 0.2, 0, Box.z - 0.8> }

WingLight(<0, 1.5, Box.z/2>)
