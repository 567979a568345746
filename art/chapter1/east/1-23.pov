// The east house's door, close up: the blue door between its two pillars, the empty pedestal on the left and the
// pillar with the stone owl on the right, the barred window at the left edge. OwlOnPedestal = 1 sets the owl on
// the pedestal, DoorOpen = 1 opens the door on the study; both are patches over the shut door.
#include "kit.inc"
#include "townhouse.inc"

#ifndef (OwlOnPedestal) #declare OwlOnPedestal = 0; #end
#ifndef (DoorOpen) #declare DoorOpen = 0; #end

RoomCamera(1.2, 142, 300)
Athena()
Sky()
Sun()

// The wall at 3.65 m, the door centred at screen x 250; the pillars stand 0.45 m before it, under the pedestal's
// area (x 68 to 152) and the other pillar's box (x 348 to 432).
#declare Front = 3.65;
#declare DoorX = 10*Front/300;
#include "easthouse.inc"
// The states are drawn by the house's front itself, which throws the same dice in every state.

Ground(PavingTint)
object { Paving(10, -0.5, Front + 0.5, PavingTint) }
object {
  union {
    object { EastHouseFront(4.5, 2.6, 3.6, OwlOnPedestal, DoorOpen*0.75) }
    // Weeds at the wall's foot, a potted herb by the pedestal, a jar and a bay tree by the pillar.
    object { Grass(<-3.5, 0, -0.1>, <-0.7, 0, -0.1>, 30, LeafTint*1.3) }
    object { Grass(<0.7, 0, -0.1>, <2.6, 0, -0.1>, 24, LeafTint*1.3) }
    object { PottedPlant(0.6, <0.3, 0.42, 0.16>) translate <-2.35, 0, -0.35> }
    object { Amphora(0.55, ClayTint) translate <2.05, 0, -0.3> }
    object { PottedPlant(1.2, LeafTint*1.4) translate <2.45, 0, -0.5> }
  }
  translate <DoorX, 0, Front>
}

