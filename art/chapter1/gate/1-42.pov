// The room of the courtyard's house: the table in the middle in the light of the window, a loom's woven cloth
// hung on the back wall above it, shelves of scrolls along the right wall, and a big empty storage jar on the
// left. The door to the courtyard lies behind the eye.
#include "kit.inc"
#include "household.inc"
#include "house.inc"

RoomCamera(1.3, 140, 300)
Athena()

#declare Back = 6;
#declare Left = -3.2;
#declare Right = 3;
#declare Ceiling = 3.8;

box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(PavingTint*0.85) }
object { Paving(6.4, -0.5, Back, PavingTint*0.95) translate x*-0.1 }
object { PlasterWall(Right - Left, Ceiling, WashTint*0.96, BandTint, NoHoles) translate <Left, 0, Back> }
// The left wall with its window, the sun falling through it onto the floor and the table.
object {
  union {
    PlasterWall(7, Ceiling, WashTint*0.93, BandTint, union { Opening(3.9, 1.1, 1.2, 1.3) })
    object { Window(1.1, 1.2, HousePaint, 0.95) translate <3.9, 1.3, 0> }
  }
  rotate -y*90 translate <Left, 0, -1>
}
object { PlasterWall(7, Ceiling, WashTint*0.93, BandTint, NoHoles) rotate y*90 translate <Right, 0, Back> }
box { <Left, Ceiling, -1>, <Right, Ceiling + 0.2, Back + 0.5> BoardWood(<0.25, 0.16, 0.09>) }
#for (Z, 0, Back, 1.2) box { <Left, Ceiling - 0.25, Z>, <Right, Ceiling, Z + 0.2> BoardWood(<0.25, 0.16, 0.09>) } #end
light_source { <Left - 6, 7, 4.4> rgb <1, 0.92, 0.78>*2.2 SoftShadow(0.8) }
light_source { <0, 2.8, -0.8> rgb <0.8, 0.82, 0.88>*0.7 SoftShadow(1) }
light_source { <1.5, 3, 4> rgb <1, 0.9, 0.75>*0.35 shadowless }

// The table under its touch area.
#declare TableAt = OnLevel(240, 182, TableHigh);
object { EastHouseTable() translate <TableAt.x, 0, TableAt.z> }
object { Stool(0.45) translate <TableAt.x - 1, 0, TableAt.z + 0.2> }
object { Stool(0.45) translate <TableAt.x + 0.95, 0, TableAt.z - 0.3> }

// The upper middle: a cloth woven in blue and ochre hung from a pole on the back wall.
union {
  cylinder { <-1.1, 0, 0>, <1.1, 0, 0>, 0.03 Wood(<0.35, 0.22, 0.12>) }
  box {
    <-0.95, -1.3, 0>, <0.95, 0, 0.01>
    texture {
      pigment {
        gradient y
        color_map { [0 rgb <0.75, 0.6, 0.38>] [0.18 rgb <0.75, 0.6, 0.38>] [0.2 rgb BandTint] [0.34 rgb BandTint] [0.36 rgb <0.85, 0.8, 0.7>] [0.8 rgb <0.85, 0.8, 0.7>] [0.82 rgb <0.55, 0.25, 0.1>] [1 rgb <0.55, 0.25, 0.1>] }
        scale 0.65
      }
      normal { crackle 0.2 scale 0.02 }
    }
  }
  translate <0, 3.3, Back - 0.03>
}
// The right edge: shelves of scrolls and codices along the right wall.
object { Shelves(2.8, 0.4, 0.3, 2.3, 5) rotate y*90 translate <Right - 0.02, 0, 4.6> }
#for (Shelf, 0, 4) #for (I, 0, 8)
  #local Z = 1.95 + I*0.3 + 0.1*rand(Dice);
  #local H = 0.3 + Shelf*0.5;
  #if (rand(Dice) < 0.6)
    cylinder { <Right - 0.36, H + 0.05, Z>, <Right - 0.05, H + 0.05, Z>, 0.045 Cloth(<0.85, 0.78, 0.6>*(0.85 + 0.2*rand(Dice))) }
  #else
    box { <Right - 0.34, H, Z - 0.05>, <Right - 0.06, H + 0.3 + 0.05*rand(Dice), Z + 0.05> Cloth(<0.45, 0.2, 0.1>*(0.8 + 0.5*rand(Dice))) }
  #end
#end #end
// The lower left: the big storage jar, empty, its lid leaning beside it.
object { Amphora(1.05, ClayTint*0.95) translate OnGround(80, 268) }
cylinder { 0, y*0.03, 0.22 Clay(ClayTint) rotate z*75 translate OnGround(138, 262) + y*0.22 }
// Life: a chest against the back wall, a rug, a basket of wool, herbs drying from a beam, a lamp niche.
object { Rug(2.2, 1.4, <0.55, 0.2, 0.1>, BandTint) translate <TableAt.x, 0.005, TableAt.z> }
object { Chest(1.2, 0.6, 0.5, 0, HousePaint, 0) translate <-1.9, 0, Back - 0.35> }
object { Basket(0.45, 0.3, WickerTint) translate <1.5, 0, Back - 0.6> }
object { Loom(1.4, 2.2, <0.2, 0.3, 0.5>) translate <1.6, 0, Back - 0.05> }
#for (I, 0, 2) object { Herbs(0.45, <0.35, 0.42, 0.2>) translate <-1.6 + I*0.5, Ceiling - 0.3, 2.4> } #end
