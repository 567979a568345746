// The house of the east courtyard, before its blue door: the ladder lies on the paving at the foot of the door.
// Open = 1 shows the door swung in on the room, Lying = 0 the paving without the ladder; both are patches.
#include "kit.inc"
#include "house.inc"
#include "../items/models/ladder.inc"

#ifndef (Open) #declare Open = 0; #end
#ifndef (Lying) #declare Lying = 1; #end

RoomCamera(1.6, 77, 420)
Athena()
Sky()
Sun()

// The door's middle shows at x 240, its foot at row 215.
#declare Face = 1.6*420/(215 - 77);
#declare HouseLeft = -(DoorAt + DoorWide/2);

Ground(PavingTint)
object { Paving(12, 0, Face + 0.1, PavingTint) }
object { EastHouseFront(Open*0.9) translate <HouseLeft, 0, Face> }
object { EastHouseInside() translate <HouseLeft, 0, Face> }
// The neighbour's wall on the left, at an angle, and a low garden wall with an olive on the right.
object { PlasterWall(4, 3.4, WashTint*0.93, BandTint, NoHoles) rotate y*-70 translate <HouseLeft - 0.1, 0, Face - 3.7> }
object { StoneWall(3, 0.9, StoneTint) translate <HouseLeft + HouseWidth + 0.05, 0, Face - 0.4> }
object { OliveTree(3.6) translate <HouseLeft + HouseWidth + 1.8, 0, Face + 0.8> }
object { Grass(<HouseLeft + 0.2, 0, Face - 0.55>, <HouseLeft + HouseWidth, 0, Face - 0.55>, 50, LeafTint*1.3) }
object { Rubble(<HouseLeft + HouseWidth - 0.6, 0, Face - 1.2>, 0.4, 6, StoneTint) }
object { Amphora(0.55, ClayTint*0.9) rotate z*80 translate <HouseLeft + 0.9, 0.16, Face - 1.6> }

// The fallen stone the ladder rests on.
object { Block(OnGround(240, 238) + <-0.2, 0, -0.15>, OnGround(240, 238) + <0.2, 0.2, 0.1>, StoneTint) }

// States come last, so that the dice of everything above fall the same in every state.
#if (Lying)
  // Its far pole rests on the fallen stone, so that it tilts towards the eye and catches the sun.
  object { Ladder rotate x*-16 translate y*0.07 rotate y*2 translate OnGround(240, 250) }
#end
