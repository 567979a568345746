// The courtyard of the east house, off the hub square. Ahead, the house with its blue door between two pillars:
// the left one empty, the right one carrying a stone owl. A dry fountain stands in the front right; at the back
// right a narrow passage ends against a wall. OwlOnPedestal = 1 sets the owl on the left pillar, a patch over
// the courtyard.
#include "kit.inc"
#include "townhouse.inc"

#ifndef (OwlOnPedestal) #declare OwlOnPedestal = 0; #end

RoomCamera(1.6, 150, 300)
Athena()
Sky()
Sun()
Haze(400)

// The house's front at 7 m, its door centred at screen x 272.
#declare Front = 7;
#declare DoorX = 32*Front/300;
#include "easthouse.inc"

Ground(PavingTint)
object { Paving(14, 0, Front + 0.5, PavingTint) translate x*-1 }

// The house, two storeys on its left: the door and its pillars under the door area, the upper window under the
// window's box (x 50 to 160, y 60 to 140).
object {
  union {
    object { EastHouseFront(3.4, 1.9, 3.6, 0, 0) }
    object { TiledRoof(5.6, 5, RoofTint) translate <-3.55, 3.75, 0> }
    object { PlasterWall(4.2, 5.6, WashTint, BandTint, union { Opening(2.9, 1.0, 1.2, 2.1) }) translate <-7.5, 0, 0.1> }
    object { Window(1.0, 1.2, DoorTint*1.15, 0.6) translate <-4.6, 2.1, 0.1> }
    object { Frieze(4.2, 0.3, 0.9) translate <-7.5, 5.1, 0.09> }
    object { TiledRoof(4.5, 5, RoofTint) translate <-7.65, 5.75, 0.1> }
    object { Vine(1.4, 4.6, LeafTint*1.2) translate <-7, 0, 0.1> }
  }
  translate <DoorX, 0, Front>
}

// The passage at the back right, turned towards the eye so that it shows down its length: steps climbing between
// two walls up to a blind wall, with a broken jar and weeds on the top step.
#declare Corner = DoorX + 1.9;
object {
  union {
    object { PlasterWall(6, 3.6, WashTint*0.85, BandTint, NoHoles) rotate -y*90 translate x*0.45 }
    object { PlasterWall(6, 4.4, WashTint*0.95, BandTint, NoHoles) rotate y*90 translate <1.8, 0, 6> }
    object { Stairs(1.8, 12, 0.2, 0.42, StoneTint*0.95) translate z*0.2 }
    object { PlasterWall(3.2, 2.2, WashTint*0.8, <0.5, 0.26, 0.12>, NoHoles) translate <-0.7, 2.4, 5.2> }
    object { PottedPlant(0.8, LeafTint*1.3) translate <0.5, 2.4, 5> }
    object { Amphora(0.6, ClayTint*0.9) rotate z*80 translate <1.1, 2.56, 4.9> }
    object { Grass(<0.2, 2.4, 5>, <1.7, 2.4, 5>, 16, LeafTint*1.3) }
    object { Cypress(6) translate <1.2, 2.4, 8> }
  }
  rotate y*26 translate <Corner, 0, Front>
}
// The house on the right, beside the passage's mouth: a shuttered window and its roof.
#declare RightHouse = <Corner + 1.8*cos(radians(26)), 0, Front - 1.8*sin(radians(26))>;
object {
  union {
    PlasterWall(5, 4.4, WashTint*1.03, BandTint, union { Opening(0.5, 0.8, 0.9, 1.4) })
    object { Window(0.8, 0.9, DoorTint*1.15, 0.8) translate <0.5, 1.4, 0> }
    object { Frieze(5, 0.3, 0.9) translate <0, 3.9, -0.01> }
    object { TiledRoof(5.3, 5, RoofTint) translate <-0.15, 4.5, 0> }
  }
  translate RightHouse
}

// The dry fountain in the front right, under its box (x 320 to 430, y 170 to 250).
object { DryFountain(0.85) translate OnGround(375, 236) }

// The left front: an old olive tree in a ring of stones, a bench with a basket, jars and pots; weeds in the
// cracks along the walls.
object { OliveTree(2.6) translate OnGround(30, 228) }
object { Sack(0.6, SackTint) translate OnGround(60, 290) }
object { Crate(0.5, 0.4, 0.4) rotate y*20 translate OnGround(100, 298) }
object { Pot(0.45, ClayTint, 0.3) translate OnGround(20, 300) }
object { StoneBench(1.6) rotate y*20 translate OnGround(130, 238) }
object { Basket(0.45, 0.3, WickerTint) translate OnGround(118, 238) + y*0.45 }
object { Amphora(0.9, ClayTint) translate OnGround(175, 232) }
object { Amphora(0.6, ClayTint*0.9) translate OnGround(158, 240) }
object { PottedPlant(0.9, LeafTint*1.4) translate <DoorX - 2.1, 0, Front - 0.6> }
object { PottedPlant(0.7, <0.3, 0.42, 0.16>) translate <DoorX + 1.9, 0, Front - 0.5> }
object { Grass(<-3.5, 0, Front - 0.2>, <Corner, 0, Front - 0.2>, 50, LeafTint*1.3) }
object { Rubble(OnGround(300, 290), 0.5, 10, StoneTint) }

// States come last.
#if (OwlOnPedestal) object { CarvedOwl rotate -y*8 translate <DoorX, 0, Front> + PedestalAt + y*PillarHeight } #end
