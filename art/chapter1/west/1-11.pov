// The courtyard of the west quarter, seen from the way in from the hub square: the servants' house on the left
// with its padlocked door, the alley ahead to the high wall of the storehouse, the west house on the right with
// its blue door. LadderUp = 1 sets the ladder against the wall, OnRoof = 0 takes the scissors off its roof, Open
// = 1 opens the servants' door: each a patch over the first state.
#include "kit.inc"
#include "court.inc"

#ifndef (LadderUp) #declare LadderUp = 0; #end
#ifndef (OnRoof) #declare OnRoof = 1; #end
#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 170, 330)
Athena()
Sky()
Sun()
Haze(320)

Ground(PavingTint)
object { Paving(9, -0.5, 9, PavingTint) }
object { CourtWall() }
object { CourtBeyond() }
object { ServantsFront(Open*0.95) }
object { ServantsInside() }
object { HouseFront() }

// Life in the courtyard: a bench under the servants' window with a basket of wool, a loom's weights, jars, a
// washing line across the alley, weeds in the cracks.
object { Crate(0.9, 0.42, 0.4) translate <-5, 0, ServantsFace - 0.35> }
object { Basket(0.45, 0.25, WickerTint) translate <-5.1, 0.42, ServantsFace - 0.35> }
#for (I, 0, 5) sphere { <-5.1 + 0.12*(rand(Dice) - 0.5), 0.6, ServantsFace - 0.35 + 0.12*(rand(Dice) - 0.5)>, 0.09 Cloth(<0.85, 0.82, 0.76>) } #end
object { Amphora(0.9, ClayTint) translate <-3.45, 0, ServantsFace - 0.55> }
object { Amphora(0.65, ClayTint*1.1) translate <-3.95, 0, ServantsFace - 0.4> }
object { Sack(0.55, SackTint) translate OnGround(120, 300) }
object { Grass(<-1, 0, 6>, <-1, 0, 8.1>, 30, LeafTint*1.3) }
object { Grass(<1.1, 0, 5.6>, <2, 0, 8.1>, 30, LeafTint*1.3) }
object { Grass(<-6, 0, 3.7>, <-3, 0, 3.7>, 30, LeafTint*1.3) }
object { Rubble(<0.8, 0, 3.2>, 0.5, 10, StoneTint) }
object { PottedPlant(1.2, LeafTint*1.3) translate <-0.9, 0, ServantsFace - 0.5> }
object { Firewood(0.8, 3) rotate y*90 translate <-0.6, 0, 7.2> }

// States come last, so that the dice of everything above fall the same in every state.
#if (LadderUp) object { CourtLadder() } #end
#if (OnRoof) object { RoofScissors() } #end
#if (!Open) object { DoorPadlock(0) } #end
