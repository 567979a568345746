// The carving door, close: the blue door in its stone frame in the whitewashed front, the carved board on it with
// its left half broken out, a vine over the lintel, a bench and potted olives on either side. Complete = 1 puts
// the wood piece in the hollow (a patch); Open = 1 swings the door in on the library (a patch).
#include "kit.inc"
#include "household.inc"
#include "furnishings.inc"
#include "carving_door.inc"

#ifndef (Complete) #declare Complete = 0; #end
#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 97, 300)
Athena()
Sky()
Sun()

#declare Front = 2.78;
#declare DoorLeft = -CarvingW/2;

Ground(PavingTint)
object { Paving(10, -0.5, Front + 0.2, PavingTint) }
object {
  PlasterWall(10, 4, WashTint, BandTint, union { Opening(5 + DoorLeft, CarvingW, CarvingH, 0) Opening(1.6, 0.8, 0.9, 1.3) Opening(7.6, 0.8, 0.9, 1.3) })
  translate <-5, 0, Front>
}
object { Frieze(10, 0.32, 0.9) translate <-5, 3.3, Front - 0.01> }
object { Window(0.8, 0.9, DoorTint, 0.75) translate <-3.4, 1.3, Front> }
object { Window(0.8, 0.9, DoorTint, 0.75) translate <2.6, 1.3, Front> }
box { <-3.4, 1.3, Front + 0.3>, <-2.6, 2.2, Front + 0.32> pigment { rgb 0.05 } }
#declare Whole = (Complete | Open);
#declare Swing = Open*0.9;
object { CarvingDoor(Swing, Whole) translate <DoorLeft, 0, Front> }
#if (Open)
  object { LibraryGlimpse() translate <-0.8, 0, Front + 0.45> }
#else
  box { <DoorLeft, 0, Front + 0.3>, <-DoorLeft, CarvingH, Front + 0.4> pigment { rgb 0.03 } }
#end
// The vine over the lintel, the bench and the olives in pots, a lamp by the door.
object { Vine(3, 1.4, LeafTint) translate <-1.5, 2.55, Front - 0.05> }
union {
  box { <-0.7, 0.42, -0.2>, <0.7, 0.48, 0.2> }
  #for (X, -1, 1, 2) box { <X*0.55 - 0.05, 0, -0.15>, <X*0.55 + 0.05, 0.42, 0.15> } #end
  WoodGrain(<0.34, 0.22, 0.12>, z*90)
  translate <-2.1, 0, Front - 0.3>
}
object { Basket(0.45, 0.26, WickerTint) translate <-1.9, 0.48, Front - 0.3> }
#for (L, 0, 6)
  sphere { 0, 0.04 scale <1, 0.85, 1> pigment { rgb <0.5, 0.62, 0.12>*(0.8 + 0.3*rand(Dice)) } finish { specular 0.3 }
    translate <-1.9 + 0.1*(rand(Dice) - 0.5)*2, 0.74, Front - 0.3 + 0.1*(rand(Dice) - 0.5)*2> }
#end
object { PottedPlant(1.3, LeafTint*1.3) translate <-1.05, 0, Front - 0.35> }
object { PottedPlant(1.2, LeafTint*1.4) translate <1.05, 0, Front - 0.35> }
object { Amphora(0.8, ClayTint) translate <1.9, 0, Front - 0.35> }
object { Torch() translate <1.2, 2.05, Front - 0.2> }
object { Grass(<-4, 0, Front - 0.05>, <4, 0, Front - 0.05>, 60, LeafTint*1.3) }
