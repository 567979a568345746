// Before the rock room: a low iron-bound door in a frame of boulders, set into a wall of the living rock, rough
// and dark red, with a miner's pick and a lantern left at its foot. Open 1 swings the door in on the dark room.
#include "kit.inc"
#include "wing.inc"
#include "doors.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 49, 300)
Ares()

// The door's foot at row 225, its left edge at column 159.
#declare DoorZ = 1.6*300/(225 - 49);
#declare DoorX = (159 - 240)*DoorZ/300;

object { WingFloor(-4, 4, -1, DoorZ + 0.5) }
// The living rock: a face of broken red stone round the door.
difference {
  box { <-5, 0, DoorZ>, <5, 4, DoorZ + 0.6> }
  box { <DoorX, -0.1, DoorZ - 0.1>, <DoorX + RockDoorWide, RockDoorHigh, DoorZ + 1> }
  texture {
    pigment { granite scale 0.9 color_map { [0 rgb <0.55, 0.3, 0.22>] [0.5 rgb <0.45, 0.24, 0.18>] [1 rgb <0.3, 0.16, 0.12>] } }
    normal { average normal_map { [2 crackle 1.2 scale 0.35] [1 granite 0.6 scale 0.1] } }
    finish { specular 0.05 roughness 0.1 }
  }
}
object { RockDoor(Open*0.8) translate <DoorX, 0, DoorZ> }
#for (I, 0, 7) Boulder(<DoorX - 1.3 + rand(Dice)*0.6, 0.15, DoorZ - 0.4 - rand(Dice)*0.5>, 0.2 + 0.15*rand(Dice)) #end
#for (I, 0, 5) Boulder(<DoorX + RockDoorWide + 0.8 + rand(Dice)*0.8, 0.15, DoorZ - 0.4 - rand(Dice)*0.5>, 0.18 + 0.12*rand(Dice)) #end
// A miner's pick leaning on the rock, and a lantern on the floor.
union {
  cylinder { 0, y*0.9, 0.02 OldWood(<0.36, 0.24, 0.14>) }
  union { cone { <0, 0.9, 0>, 0.03, <0.3, 0.85, 0>, 0.005 } cone { <0, 0.9, 0>, 0.03, <-0.25, 0.82, 0>, 0.012 } Iron(0.6) }
  rotate z*14 translate <DoorX + RockDoorWide + 0.6, 0, DoorZ - 0.15>
}
object { OilLamp() scale 1.6 translate <DoorX - 0.6, 0, DoorZ - 0.5> }
light_source { <DoorX - 0.4, 0.5, DoorZ - 0.7> rgb <1, 0.6, 0.3>*0.4 fade_distance 0.6 fade_power 2 }
// Beyond the open door: the rock room, its wall of rough stones and the iron safe in lamplight.
#if (Open)
  box { <DoorX - 1, -0.05, DoorZ + 0.5>, <DoorX + 3, 0.01, DoorZ + 4> WeatheredStone(<0.45, 0.3, 0.24>) }
  #for (I, 0, 30) Boulder(<DoorX - 1 + mod(I, 8)*0.45, 0.2 + floor(I/8)*0.45, DoorZ + 2.6 + rand(Dice)*0.1>, 0.24) #end
  box { <DoorX + 0.4, 0.7, DoorZ + 2.3>, <DoorX + 0.9, 1.2, DoorZ + 2.5> Iron(0.5) }
  light_source { <DoorX + 0.6, 1.5, DoorZ + 1.4> rgb <1, 0.68, 0.4>*0.9 fade_distance 1.2 fade_power 2 }
#end
WingLight(<0, 1.5, DoorZ/2>)
