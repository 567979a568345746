// The market stall on the hub square, seen close: the fruit basket on the left of its board, bowls, cups and empty
// jars on the right, the striped awning above; the square's terrace wall and its steps behind, and on the left
// the arch to the west quarter.
#include "kit.inc"
#include "agora.inc"
#include "stall.inc"

RoomCamera(1.6, 75, 330)
Athena()
Sky()
Sun()
Haze(320)

// The stall, its basket under its area (x 115 to 225, y 115 to 225), the goods right of it.
#declare Near = 1.95;
object { MarketStall rotate y*-4 translate <0.2, 0, Near> }
Ground(PavingTint)
object { Paving(14, -0.5, 14, PavingTint) }

// Behind: the terrace wall with its potted plants and the foot of the steps to the right.
object { StoneWall(9, 4.2, StoneTint) translate <-8, 0, 7> }
object { Vine(1.6, 3, LeafTint) translate <-2.5, 0, 6.97> }
#for (I, 0, 4) object { PottedPlant(0.8, LeafTint*1.3) translate <-6 + I*1.4, 4.2, 7.3> } #end
object { Stairs(3.6, 24, 0.175, 0.3, StoneTint*1.05) translate <1.2, 0, 7> }
object { Block(<-0.35, 0, -0.35>, <0.35, 1.3, 0.35>, StoneTint*1.1) translate <0.8, 0, 6.4> }
object { OwlStatue(0.55) translate <0.8, 1.3, 6.4> }
object { StoneWall(3, 4.2, StoneTint) translate <4.8, 0, 7> }
// Left: the arch to the west quarter in its wall, the lane and its blue door beyond.
object {
  union {
    PlasterWall(4, 4.6, WashTint*0.96, BandTint, union { Opening(1.6, 2, 2.8, 0) })
    object { Frieze(4, 0.3, 0.9) translate y*4.2 }
  }
  rotate y*30 translate <-5.6, 0, 5.5>
}
object {
  union {
    PlasterWall(4.5, 3.4, WashTint*1.05, BandTint, union { Opening(1.6, 1, 2, 0) })
    object { Door(1, 2, DoorTint, 0) translate x*1.6 }
  }
  rotate y*-25 translate <-9, 0, 8>
}
// About the stall: a stool, a sack and more baskets; a cat's bowl of water.
object { Crate(0.5, 0.45, 0.4) rotate y*20 translate OnGround(420, 300) }
object { Amphora(0.7, ClayTint) translate OnGround(40, 300) }
object { Grass(<-2, 0, Near + 0.6>, <2, 0, Near + 0.6>, 20, LeafTint*1.3) }
