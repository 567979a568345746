// The locked door off the market street: a tall double door of blue planks in a frame of pale stone, a bronze
// plate with a square keyhole for the golden key, an owl's head knocker, a lamp on a bracket, baskets of market
// goods and an olive in a pot on either side. Open = 1 swings the leaves in on the cabinet room (a patch).
#include "kit.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 103, 300)
Athena()
Sky()
Sun()

#declare D = 2.44;
#declare DoorW = 1.56;
#declare DoorH = 2.35;

Ground(PavingTint)
object { Paving(10, -0.5, D + 0.2, PavingTint) }
object {
  PlasterWall(10, 4.5, WashTint, BandTint, union { Opening(5 - DoorW/2, DoorW, DoorH, 0) })
  translate <-5, 0, D>
}
// The frame: stone jambs and a lintel with a painted meander.
object { Block(<-DoorW/2 - 0.3, 0, D - 0.16>, <-DoorW/2, DoorH, D + 0.46>, StoneTint*1.05) }
object { Block(<DoorW/2, 0, D - 0.16>, <DoorW/2 + 0.3, DoorH, D + 0.46>, StoneTint*1.05) }
object { Block(<-DoorW/2 - 0.4, DoorH, D - 0.2>, <DoorW/2 + 0.4, DoorH + 0.36, D + 0.46>, StoneTint*1.08) }
object { Frieze(DoorW + 0.6, 0.16, 0.5) translate <-DoorW/2 - 0.3, DoorH + 0.1, D - 0.205> }
box { <-DoorW/2 - 0.1, -0.04, D - 0.2>, <DoorW/2 + 0.1, 0.03, D + 0.46> WeatheredStone(StoneTint) }

// The two leaves, hinged at the jambs, swinging in.
#macro DoorLeaf(Side)
  union {
    #for (Plank, 0, 3)
      superellipsoid {
        <0.12, 0.12> translate 1 scale <DoorW/16, DoorH/2, 0.04> translate <Plank*DoorW/8, 0, -0.02>
        PaintedWood(DoorTint*(0.9 + 0.2*rand(Dice)), <0.3, 0.2, 0.12>)
      }
    #end
    #for (Band, 0.15, 0.86, 0.7)
      box { <0.02, DoorH*Band - 0.04, -0.07>, <DoorW/2 - 0.02, DoorH*Band + 0.04, -0.03> Iron(1) }
      #for (Nail, 0.08, DoorW/2 - 0.05, DoorW/8) sphere { <Nail, DoorH*Band, -0.075>, 0.018 Iron(0.5) } #end
    #end
    #if (Side > 0)
      // The lock: a bronze plate with its square keyhole, and the owl's head knocker above.
      box { <0.04, 1.02, -0.06>, <0.2, 1.28, -0.02> Bronze(GoldTint*0.85) }
      box { <0.09, 1.11, -0.07>, <0.15, 1.17, -0.05> pigment { rgb 0.02 } }
      union {
        sphere { 0, 0.07 scale <1, 1, 0.5> }
        #for (E, -1, 1, 2) sphere { <E*0.03, 0.015, -0.03>, 0.016 } #end
        torus { 0.06, 0.01 rotate x*90 translate <0, -0.09, -0.03> }
        Bronze(BronzeTint)
        translate <0.16, 1.6, -0.06>
      }
    #end
    rotate y*Open*-100
    #if (Side > 0) scale <-1, 1, 1> #end
    translate x*Side*DoorW/2
  }
#end
object { DoorLeaf(-1) translate z*D }
object { DoorLeaf(1) translate z*D }

// Behind the door, the cabinet room as its own eye sees it, a step further back.
#if (Open)
  #declare Open = 0;
  union { #include "cabinet_room.inc" translate <0.3, 0, D + 1.2> }
  #declare Open = 1;
#else
  box { <-DoorW/2, 0, D + 0.3>, <DoorW/2, DoorH, D + 0.4> pigment { rgb 0.03 } }
#end

// Either side: a lamp on a bracket, baskets of market goods, an olive in a pot, jars.
object { Torch() translate <-1.25, 2.1, D - 0.2> }
object { PottedPlant(1.4, LeafTint*1.3) translate <-1.65, 0, D - 0.35> }
object { Basket(0.5, 0.3, WickerTint) translate <1.45, 0, D - 0.45> }
#for (L, 0, 8)
  sphere { 0, 0.045 pigment { rgb <0.9, 0.5, 0.08>*(0.8 + 0.3*rand(Dice)) } finish { specular 0.3 }
    translate <1.45 + 0.14*(rand(Dice) - 0.5)*2, 0.3, D - 0.45 + 0.14*(rand(Dice) - 0.5)*2> }
#end
object { Amphora(0.8, ClayTint) translate <1.95, 0, D - 0.3> }
object { Sack(0.6, SackTint) translate <-2.2, 0, D - 0.5> }
#declare Cloths = array[3] { <0.75, 0.2, 0.12>, <0.85, 0.82, 0.74>, <0.2, 0.35, 0.6> };
object { Washing(<1.2, 2.4, D - 0.2>, <2.6, 2.4, D - 0.2>, 0.1, Cloths) }
object { Vine(1.2, 3, LeafTint) translate <-2.6, 0, D - 0.04> }
object { Grass(<-3, 0, D - 0.1>, <3, 0, D - 0.1>, 50, LeafTint*1.3) }
