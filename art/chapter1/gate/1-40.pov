// The east courtyard, the far side of the upper city: ahead the whitewashed house with its blue door and the
// ladder lying before it, an old olive tree in its round bed on the left, the arch to the street of three doors
// at the left edge, and on the right a flight of steps up to the terrace of the chapter's gate, high against the
// sky. Lying = 0 takes the ladder away; its patch shows it.
#include "kit.inc"
#include "house.inc"
#include "../items/models/ladder.inc"
#include "gate.inc"

#ifndef (Lying) #declare Lying = 1; #end

RoomCamera(1.7, 150, 340)
Athena()
Sky()
Sun()
Haze(320)

// The house's front stands where the ground meets row 205; its door's middle shows at x 222.
#declare Face = 1.7*340/(205 - 150);
#declare HouseLeft = (222 - 240)*Face/340 - DoorAt - DoorWide/2;

Ground(PavingTint)
object { Paving(22, 0, 30, PavingTint) }
object { EastHouseFront(0) translate <HouseLeft, 0, Face> }
object { PlasterWall(HouseLeft + 5.4, 3.2, WashTint*0.95, BandTint, NoHoles) translate <-5.4, 0, Face + 0.6> }

// The left edge: an arch in the courtyard's wall, the sunny street of three doors beyond it.
#declare ArchZ = 6.5;
object { Arch(1.6, 2.4, 0.45, StoneTint) translate <-4.73, 0, ArchZ> }
object { PlasterWall(3, 4.2, WashTint*0.9, BandTint, NoHoles) translate <-8.13, 0, ArchZ> }
object { Stairs(3.4, 3, 0.16, 0.4, StoneTint*1.1) translate <-9.2, 0, ArchZ + 5.5> }
#for (X, -8.9, -5.7, 0.9) object { Column(3, <0.92, 0.9, 0.86>) translate <X, 0.48, ArchZ + 6.9> } #end
box { <-9.4, 3.48, ArchZ + 6.5>, <-5.4, 3.8, ArchZ + 7.5> WornMarble(<0.92, 0.9, 0.86>) }
box { <-9.4, 0, ArchZ + 7.6>, <-5.4, 3.5, ArchZ + 7.8> pigment { rgb <0.3, 0.22, 0.15> } }
object { PottedPlant(0.9, LeafTint*1.3) translate <-5.6, 0, ArchZ + 2> }

// The landmark: an old olive in a raised round bed of stone, with a bench about it.
#declare Olive = OnGround(95, 230);
difference {
  cylinder { 0, y*0.5, 1.25 }
  cylinder { y*0.4, y, 1.05 }
  WeatheredStone(StoneTint)
  translate Olive
}
cylinder { y*0.38, y*0.44, 1.06 pigment { rgb <0.2, 0.14, 0.08> } translate Olive }
object { OliveTree(4.4) translate Olive + y*0.44 }
object { Grass(Olive + <-0.9, 0.44, 0>, Olive + <0.9, 0.44, 0>, 30, LeafTint*1.4) }

// The right: the steps climb away to the terrace, its parapet, and the gate upon it with its towers.
#declare Terrace = 4.2;
#declare GateAt = <10.6, Terrace, 24>;
object { Stairs(3.2, 26, Terrace/26, 0.5, StoneTint) rotate y*22 translate <4.6, 0, 9.4> }
box { <3, 0, 21.5>, <20, Terrace, 40> WeatheredStone(StoneTint*0.9) }
object { StoneWall(8, Terrace, StoneTint) translate <-5, 0, 21.4> }
#for (X, 3, 7.5, 1.5) Block(<X, 0, 9>, <X + 1.4, 0.9 + 0.03*X, 9.4>, StoneTint) #end
object { ChapterGate(0) translate GateAt }
object { Cypress(7) translate <3.6, 0, 19.5> }

// Life in the courtyard: jars, a cart wheel, a basket of lemons, weeds in the cracks, washing by the house.
object { Amphora(0.9, ClayTint) translate OnGround(345, 280) }
object { Amphora(0.6, ClayTint*1.1) translate OnGround(375, 290) }
object { Basket(0.55, 0.3, WickerTint) translate OnGround(320, 300) }
#for (I, 0, 8) sphere { OnGround(320, 300) + <0.16*(rand(Dice) - 0.5), 0.3, 0.16*(rand(Dice) - 0.5)>, 0.05 pigment { rgb <0.9, 0.75, 0.15> } } #end
object { Rubble(OnGround(300, 250), 0.5, 10, StoneTint) }
object { Grass(OnGround(120, 300), OnGround(470, 255), 60, LeafTint*1.3) }
#declare Cloths = array[3] { <0.85, 0.82, 0.74>, <0.2, 0.35, 0.6>, <0.75, 0.55, 0.3> };
object { Washing(<-3.05, 2.3, ArchZ + 0.1>, <HouseLeft + 0.05, 2.6, Face - 0.05>, 0.15, Cloths) }

// The fallen stone before the house that the ladder rests on.
object { Block(OnGround(212, 216) + <-0.2, 0, -0.15>, OnGround(212, 216) + <0.2, 0.2, 0.1>, StoneTint) }

// States come last, so that the dice of everything above fall the same in every state.
#if (Lying)
  object { Ladder rotate x*-16 translate y*0.07 rotate y*-4 translate OnGround(212, 222) }
#end
