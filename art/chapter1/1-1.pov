// The arrival street at the foot of Athena's quarter. The street climbs ahead to the hub square, with the city
// of the gods on its mountain far beyond; the whitewashed house on the left has a blue door; on the right a side
// street turns off between two houses, lit by the morning sun.
#include "kit.inc"

RoomCamera(1.65, 168, 370)
Athena()
Sky()
Sun()
Haze(320)

// A point on the front of the left house, D metres along it from its near corner, Out metres before it.
#macro OnLeftHouse(D, Height, Out) (<-3.6, Height, 2.5> + <0.174, 0, 0.985>*D + <0.985, 0, -0.174>*Out) #end

// Far off, above the way ahead: the mountain and the city on it.
object { Mountain(420, 170, 0.74) translate <30, -4, 470> }
// Peakhaven itself on the hill before the mountain, under the detail box of the far view.
height_field {
  function 200, 200 { max(0, 1 - 2.2*sqrt(pow(x - 0.5, 2) + pow(y - 0.5, 2)))*(0.8 + 0.2*f_noise3d(x*8, y*8, 0)) }
  smooth translate <-0.5, 0, -0.5> scale <160, 34, 90> translate <0, -2, 200>
  pigment { rgb <0.36, 0.38, 0.26> }
}
object { DistantCity(40, 20, 5) translate <0, 24, 178> }

// The street: paving from the eye to the foot of the steps, then the steps up to the square.
Ground(PavingTint)
object { Paving(8, 0.5, 17, PavingTint) }
object { Stairs(5.2, 6, 0.16, 0.42, StoneTint) translate <-2.6, 0, 17> }
object { Paving(12, 19.5, 40, PavingTint) translate y*0.96 }
box { <-30, 0, 19.6>, <30, 0.9, 60> pigment { rgb PavingTint*0.5 } }

// Left: the house with the blue door, facing the street. Its door shows under the left-hand touch area.
object {
  union {
    House(8, 3.4, 6, 3.1, DoorTint)
    object { Frieze(8, 0.32, 0.9) translate y*3.02 }
  }
  rotate -y*80 translate <-3.6, 0, 2.5>
}
object { PottedPlant(1.1, LeafTint*1.3) translate OnLeftHouse(2.4, 0, 0.4) }
object { PottedPlant(0.8, <0.3, 0.42, 0.16>) translate OnLeftHouse(6.9, 0, 0.35) }
// Along the left house's front (d metres from its near corner): a vine by the window, Athena's owl in bronze beside
// the door, and washing strung between two pegs.
object { Vine(1.4, 3, LeafTint) rotate -y*80 translate OnLeftHouse(1.2, 0, 0.03) }
#declare Cloths = array[3] { <0.85, 0.82, 0.74>, <0.2, 0.35, 0.6>, <0.75, 0.55, 0.3> };
object { Washing(OnLeftHouse(5.4, 2.5, 0.12), OnLeftHouse(7.6, 2.5, 0.12), 0.12, Cloths) scale <1, 1, 1> }
object { Amphora(0.95, ClayTint) translate OnGround(150, 300) }
object { Amphora(0.7, ClayTint) translate OnGround(118, 292) }
object { Basket(0.5, 0.35, WickerTint) translate OnGround(178, 282) }

// Right: the corner house, then the side street between it and the next, with the sun in it. The gap between
// the two lies under the right-hand touch area (x 345 to 435).
object {
  union {
    PlasterWall(4.2, 3.2, WashTint, BandTint, union { Opening(1.7, 0.8, 0.9, 1.3) Opening(-1, 0.1, 0.1, -3) })
    object { Frieze(4.2, 0.3, 0.9) translate y*2.85 }
    object { Window(0.8, 0.9, DoorTint, 0.8) translate <1.7, 1.3, 0> }
    object { TiledRoof(4.5, 5, RoofTint) translate <-0.15, 3.4, 0> }
  }
  rotate y*90 translate <3.2, 0, 6>
}
object { Paving(5, 0, 12, PavingTint) rotate y*90 translate <3, 0, 8.7> }
// The far house: its long side along the side street takes the sun; a torch burns by its door.
object {
  union {
    PlasterWall(7, 3.6, WashTint*1.02, <0.62, 0.32, 0.12>, union { Opening(2.2, 1, 2.05, 0) Opening(4.5, 0.7, 0.8, 1.4) })
    object { Door(1, 2.05, <0.5, 0.24, 0.1>, 0) translate x*2.2 }
    object { Window(0.7, 0.8, DoorTint, 0.9) translate <4.5, 1.4, 0> }
    object { Torch() translate <3.6, 2.1, -0.3> }
    object { Plaque("owl.png", 0.46) translate <1.25, 2.6, -0.05> }
    object { Frieze(7, 0.3, 0.9) translate y*3.3 }
    object { TiledRoof(7.3, 5, RoofTint) translate <-0.15, 3.8, 0> }
  }
  translate <3.3, 0, 11.4>
}
object { PottedPlant(0.9, LeafTint*1.4) translate <4.2, 0, 11.1> }
object {
  union {
    PlasterWall(5, 3.6, WashTint, BandTint, union { Opening(2, 1.1, 2.15, 0) })
    object { Door(1.1, 2.15, DoorTint, 0) translate x*2 }
    object { TiledRoof(5.3, 5, RoofTint) translate <-0.15, 3.8, 0> }
  }
  rotate y*90 translate <3.3, 0, 16.4>
}
object { OliveTree(3.4) translate <6.5, 0, 8.2> }
object { Grass(<3.2, 0, 1.2>, <3.2, 0, 6.5>, 40, LeafTint*1.3) }
object { Grass(<-3.4, 0, 3>, <-3.2, 0, 14>, 60, LeafTint*1.3) }
object { Rubble(<2.6, 0, 4.2>, 0.6, 14, StoneTint) }

// Beyond the steps, the square's first columns and a cypress on each side of the way.
#for (X, -3.5, 3.6, 2.33) object { Column(4.2, StoneTint*1.1) translate <X, 0.96, 24> } #end
object { Cypress(6.5) translate <-4.5, 0.96, 22> }
object { Cypress(7) translate <5, 0.96, 23> }
