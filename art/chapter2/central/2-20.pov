// The rug room behind the broken mirror: a storeroom of bare red stone, pots stacked on shelves on the left and a
// heap of more pots under a canvas tarp on the right, and on the pale floor before them the fur rug, a big cat's
// hide with its fifteen spots. Solved = 1 shows the hide without its spots, as the puzzle leaves it; Keys = 1
// lays the four key things on it, for the patch that shows them there.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"
#include "../../items/models/four_key_things.inc"

#ifndef (Solved) #declare Solved = 0; #end
#ifndef (Keys) #declare Keys = 0; #end

RoomCamera(2, 40, 300)
Ares()

#declare Back = 6;
#declare Left = -4;
#declare Right = 4;
#declare Ceiling = 3.6;

box { <Left, -0.1, -1>, <Right, 0, Back + 0.5> WeatheredStone(PavingTint*1.7) }
object { Paving(8, -0.5, Back, PavingTint*1.75) }
object { StoneWall(Right - Left, Ceiling, StoneTint*1.1) translate <Left, 0, Back> }
object { StoneWall(7, Ceiling, StoneTint) rotate -y*90 translate <Left, 0, -1> }
object { StoneWall(7, Ceiling, StoneTint) rotate y*90 translate <Right, 0, Back + 0.4> }
object { BeamCeiling(Left, Right, -1, Back, Ceiling, 6) }

// The fur rug under its touch area (x 60 to 420, y 170 to 320): 3.6 m by 2.4 m, its middle at (240, 255).
#declare RugAt = OnGround(240, 238);
#if (Solved) #declare HidePicture = "hide-bare.png"; #else #declare HidePicture = "hide.png"; #end
#declare RugWidth = 3.4;
#declare RugDeep = 2.2;
box {
  <-RugWidth/2, 0, -RugDeep/2>, <RugWidth/2, 0.02, RugDeep/2>
  texture {
    pigment {
      image_map { png HidePicture interpolate 2 once }
      rotate x*90 translate <-0.5, 0, -0.5> scale <RugWidth, 1, RugDeep>
    }
    normal { bumps 0.25 scale <0.004, 1, 0.03> }
    finish { diffuse 0.85 specular 0.03 roughness 0.2 }
  }
  translate RugAt + y*0.002
}
#if (Keys)
  object { FourKeyThings scale 8 rotate y*-20 translate OnGround(248, 222) + y*0.022 }
#end

// Left: shelves of pots against the back wall (x 50 to 230, y 30 to 140).
#declare ShelfLeft = At(55, 100, Back).x;
object { Shelves(2.8, 0.45, 0.7, 2.1, 3) translate <ShelfLeft, 0, Back - 0.02> }
#for (Row, 0, 2)
  #for (I, 0, 5)
    #local H = 0.32 + 0.1*rand(Dice);
    object {
      #if (mod(I + Row, 3) = 0) Amphora(H + 0.1, ClayTint*(0.8 + 0.3*rand(Dice))) #else Pot(H, ClayTint*(0.8 + 0.3*rand(Dice)), 0.3*rand(Dice)) #end
      translate <ShelfLeft + 0.25 + I*0.46, 0.74 + Row*0.7, Back - 0.24>
    }
  #end
#end
#for (I, 0, 3) object { Amphora(0.7 + 0.15*rand(Dice), ClayTint*(0.8 + 0.3*rand(Dice))) rotate y*60*rand(Dice) translate <ShelfLeft + 0.3 + I*0.7, 0, Back - 0.9> } #end

// Right: a heap of pots under a canvas tarp (x 230 to 410, y 30 to 170), a few peeking out at its foot.
#declare HeapAt = <At(322, 120, Back - 1).x, 0, Back - 1.1>;
blob {
  threshold 0.5
  // The pots beneath, each a bump in the cloth, the tallest at the middle.
  #for (I, 0, 26)
    #local X = (rand(Dice) - 0.5)*2.6;
    sphere { <X, 0.25 + (0.9 - abs(X)*0.5)*rand(Dice), (rand(Dice) - 0.5)*0.9>, 0.4 + 0.15*rand(Dice), 1 }
  #end
  cylinder { <-1.4, 0, 0>, <1.4, 0, 0>, 0.55, 1 }
  clipped_by { plane { -y, 0 } }
  texture {
    pigment { bozo scale 0.4 color_map { [0 rgb <0.66, 0.56, 0.4>] [1 rgb <0.74, 0.64, 0.46>] } }
    normal { wrinkles 0.35 scale <0.3, 0.6, 0.3> }
    finish { diffuse 0.85 }
  }
  translate HeapAt
}
object { Pot(0.4, ClayTint, 0.2) rotate z*80 translate HeapAt + <-1.3, 0.2, -0.9> }
object { Pot(0.34, ClayTint*0.9, 0.2) translate HeapAt + <1.4, 0, -0.7> }
object { Amphora(0.6, ClayTint*1.1) rotate z*-20 translate HeapAt + <0.7, 0, -1.1> }

// Light: a brazier at each end of the back wall, an oil lamp on the shelves, and the glow from the mirror room
// behind the eye.
object { Brazier(0.9, 1) translate <Left + 0.6, 0, Back - 1.3> }
object { Brazier(0.9, 1) translate <Right - 0.6, 0, Back - 1.6> }
light_source { <0.5, 3, -0.8> rgb <1, 0.68, 0.44>*0.9 spotlight point_at RugAt radius 50 falloff 80 SoftShadow(1) }
object { Banner(0.9, 2.2, CrimsonTint, <0.75, 0.55, 0.2>) translate <0.1, Ceiling - 0.3, Back - 0.05> }
