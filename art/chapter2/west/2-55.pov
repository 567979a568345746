// The blade box of the Armory, close up and straight on, hung on the red stone wall above its ledge. Every piece of the puzzle is drawn from this one view, so that they meet where the
// game lays them:
//   Part = 0  the wall without the box       Part = 1  the box open, lined with crimson
//   Part = 2  its lid                         Part = 3  the sword of Ares lying in it
//   Part = 4  dagger 1 (grip down), in        Part = 5  dagger 3 (grip up), in
//   Part = 6  sword 4 (grip right), in        Part = 7  sword 5 (grip left), in
#include "kit.inc"
#include "armoury.inc"
#include "bladebox.inc"

#ifndef (Part) #declare Part = 0; #end

#declare U = BladeUnit;
camera { orthographic location <0, 0, -4> direction z right x*480*U up y*320*U }
Ares()
light_source { <-1.5, 2, -3> rgb <1, 0.86, 0.7>*1.0 SoftShadow(0.5) }
light_source { <2, -0.5, -3> rgb <1, 0.62, 0.4>*0.3 shadowless }
#declare Middle = <0, -8*U, 0>;

#switch (Part)
  #case (0)
    object { StoneWall(3, 2, StoneTint*1.15) translate <-1.5, -1.2, 0> }
    // The ledge the box hangs over.
    box { <-1.5, -0.58, -0.42>, <1.5, -0.46, 0> WeatheredStone(StoneTint*1.3) }
    // The soft shadow that the box casts on the wall.
    box { <-0.3, -0.16, -0.001>, <0.33, 0.12, 0> pigment { rgbt <0, 0, 0, 0.55> } no_shadow }
    #break
  #case (1) object { BladeBoxBody() translate Middle } #break
  #case (2) object { BladeBoxLid() translate Middle } #break
  #case (3) object { SwordInBox() translate Middle - z*BoxDeep*0.5 } #break
  #else
    #local N = array[4] { 1, 3, 4, 5 };
    object { PlacedBlade(N[Part - 4], 0) scale U translate Middle }
#end
