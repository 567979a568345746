// The locked house's entrance: its crimson door bound in black iron, framed in pale stone under the bronze
// shield, with the lock of three iron nuts on its bolt across the door's middle; on the right the hub's great
// iron tripod ablaze, as the hub shows it beside the house. Open = 1: the door swung in on the lamplit hall.
#include "kit.inc"
#include "house.inc"
#include "hall.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 117, 300)
Ares()
Sky()
Sun()

Ground(PavingTint)
object { Paving(10, 0, 4, PavingTint*1.15) }

// The door under its area (x 120 to 280, y 50 to 250), the house's front around it.
#declare FrontZ = 3.6;
#declare DoorLeft = -1.13;
object { HouseFront(8, 5.6, 3.0) translate <DoorLeft - 3.0, 0, FrontZ> }
object { HouseDoor(Open) translate <DoorLeft, 0, FrontZ> }

// Inside: the hall, lit by its lamp.
object { HallShell(2.6, 5, 3.4) translate <DoorLeft + HouseDoorWidth/2, 0, FrontZ + 0.4> }
object { HallLamp(0.9) translate <DoorLeft + 0.65, 3.4, FrontZ + 2.2> }
light_source { <DoorLeft + 0.65, 2.3, FrontZ + 2.2> rgb <1, 0.72, 0.45>*1.6 fade_distance 1.8 fade_power 2 }
object { RoundShield(0.4, <0, 0, 0>) translate <DoorLeft + 0.65 - 0.4, 1.3, FrontZ + 5.3> }

// Right: the hub's great tripod, its bowl ablaze, at the corner of the street.
object { Brazier(1.45, 1) translate <1.07, 0, 2.3> }
light_source { <1.07, 2.2, 2> rgb <1, 0.6, 0.28>*0.5 fade_distance 2 fade_power 2 }

// Dry thorn at the wall's foot.
object { Grass(<-4, 0, FrontZ - 0.2>, <3, 0, FrontZ - 0.2>, 26, <0.38, 0.3, 0.16>) }
