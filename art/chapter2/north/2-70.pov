// The room of the door without a knob: walls of red and black stone in turn, torches either side of a tall
// iron-bound door whose lock plate has only a hole where its knob should be. Knob 1 fits the knob; Open 1 swings
// the door in on the room of the gem box.
#include "kit.inc"
#include "household.inc"
#include "knobdoor.inc"

#ifndef (Knob) #declare Knob = 0; #end
#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 150, 280)
Ares()

// The door's foot at row 318, its left edge at column 186.
#declare DoorZ = 1.6*280/(318 - 150);
#declare DoorX = (186 - 240)*DoorZ/280;

object { WingFloor(-4, 4, -1, DoorZ + 0.5) }
object { KnobDoor(Open*0.8, Knob) translate <DoorX, 0, DoorZ> }
object { GemRoomBeyond() translate <DoorX, 0, DoorZ> }
object { WingCeiling(-4, 4, -1, DoorZ + 0.3, 3.7) }
// An old chest against the wall on the left, a stool on the right.
object { Chest(0.9, 0.5, 0.45, 1, <0.3, 0.12, 0.08>, 0) translate <DoorX - 1.7, 0, DoorZ - 0.35> }
object { Stool(0.45) translate <DoorX + KnobDoorWide + 0.9, 0, DoorZ - 0.5> }

WingLight(<0, 1.5, DoorZ/2>)
