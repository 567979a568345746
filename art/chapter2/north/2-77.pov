// The storeroom's door, close: dark planks bound in black iron, its lock under the knob, a vine heavy with grapes
// climbing the wall on its left, and a great wine jar on the right. Open 1 swings the door in on the storeroom's
// barrels in lamplight.
#include "kit.inc"
#include "wing.inc"
#include "doors.inc"
#include "store.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 93, 300)
Ares()

// The door's top at row 20, its left edge at column 127; it is 210 columns wide.
#declare DoorZ = 300*StoreDoorWide/210;
#declare DoorX = (127 - 240)*DoorZ/300;

object { WingFloor(-4, 4, -1, DoorZ + 0.5) }
object { WingWall(8, 3.4, union { Opening(4 + DoorX, StoreDoorWide, StoreDoorHigh, 0) }) translate <-4, 0, DoorZ> }
object { StoreDoor(Open*0.8) translate <DoorX, 0, DoorZ> }
// The vine on the left, with bunches of grapes.
object { Vine(0.9, 2.4, <0.3, 0.4, 0.12>) translate <DoorX - 1.15, 0, DoorZ> }
#for (I, 0, 3)
  union {
    #for (Row, 0, 3) #for (J, 0, 3 - Row) sphere { <(J - (3 - Row)/2)*0.035, -Row*0.032, -0.12>, 0.02 } #end #end
    pigment { rgb <0.3, 0.06, 0.3> } finish { specular 0.4 roughness 0.02 }
    translate <DoorX - 1 + mod(I, 2)*0.45, 1.2 + I*0.3, DoorZ>
  }
#end
object { Amphora(1.1, ClayTint) translate <DoorX + StoreDoorWide + 0.6, 0, DoorZ - 0.35> }
// Beyond the door: barrels in the storeroom's lamplight.
#if (Open)
  object { Barrel(0.9, 0) translate <DoorX + 0.5, 0, DoorZ + 1.6> }
  object { Barrel(0.9, 0) translate <DoorX + 1.1, 0, DoorZ + 2.2> }
  light_source { <DoorX + 0.6, 1.8, DoorZ + 1.2> rgb <1, 0.7, 0.42>*0.8 fade_distance 1.2 fade_power 2 }
  box { <DoorX - 1, -0.05, DoorZ + 0.4>, <DoorX + 3, 0.01, DoorZ + 4> WeatheredStone(<0.5, 0.4, 0.33>) }
  object { StoneWall(5, 3, StoneTint) translate <DoorX - 1, 0, DoorZ + 3> }
#end
WingLight(<0, 1.5, DoorZ/2>)
