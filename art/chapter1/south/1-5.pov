// The side street off the arrival street, seen from its mouth. On the right the storeroom, its ochre band, its
// owl plaque and its torch as the arrival street shows them, its door ajar and lamplight inside; a high window
// glows above the way. On the left a house long left, its door boarded up, two empty pots before it.
#include "kit.inc"

RoomCamera(1.6, 150, 300)
Athena()
Sky()
Sun()
Haze(300)

Ground(PavingTint)
object { Paving(8, -0.5, 30, PavingTint) }

// Right: the storeroom's long side along the street, its door under the lit building's area (x 320 to 460).
#declare Ochre = <0.62, 0.32, 0.12>;
object {
  union {
    PlasterWall(9, 3.6, WashTint*1.02, Ochre, union { Opening(6.4, 1.1, 2.1, 0) Opening(3.4, 0.7, 0.8, 1.4) })
    object { Door(1.1, 2.1, <0.5, 0.24, 0.1>, 0.6) translate x*6.4 }
    object { Window(0.7, 0.8, DoorTint, 0.9) translate <3.4, 1.4, 0> }
    object { Torch() translate <5.9, 2.1, -0.3> }
    object { Plaque("owl.png", 0.46) translate <7, 2.75, -0.05> }
    object { Frieze(9, 0.3, 0.9) translate y*3.3 }
  }
  rotate y*90 translate <2.6, 0, 12>
}
// Inside the door: the storeroom's lamplit floor and a jar.
box { <2.7, -0.01, 3.2>, <6, 3.4, 6.5> hollow pigment { rgb <0.9, 0.8, 0.6> } finish { diffuse 0.9 } }
light_source { <3.6, 1.8, 4.8> rgb <1, 0.7, 0.35>*2 fade_distance 1 fade_power 2 }
object { Amphora(0.7, ClayTint) translate <3.7, 0, 5.3> }
object { Sack(0.6, SackTint) translate <3.4, 0, 4.2> }
// Where the street ends, the storeroom's upper floor across the way, its high window bright with lamplight.
object {
  union {
    PlasterWall(8, 6.4, WashTint*0.98, Ochre, union { Opening(3.5, 1.1, 1.1, 4.6) Opening(0.6, 1, 2.1, 0) })
    object { Window(1.1, 1.1, DoorTint, 1) translate <3.5, 4.6, 0> }
    object { Door(1, 2.1, DoorTint, 0) translate x*0.6 }
    object { Frieze(8, 0.3, 0.9) translate y*6.05 }
    object { TiledRoof(8.3, 5, RoofTint) translate <-0.15, 6.6, 0> }
  }
  translate <-4, 0, 12>
}
box { <-0.5, 4.6, 12.2>, <0.6, 5.7, 12.26> pigment { rgb <1, 0.62, 0.25>*1.15 } finish { emission 1 diffuse 0 } }
light_source { <0.05, 5.1, 12.0> rgb <1, 0.65, 0.3>*1.2 fade_distance 0.8 fade_power 2 }
object { Herbs(0.4, <0.35, 0.42, 0.2>) translate <0.05, 5.6, 12.1> }

// Left: the abandoned house, its door boarded up at the left edge (x 0 to 60).
object {
  union {
    PlasterWall(9.4, 3.8, WashTint*0.88, BandTint*0.8, union { Opening(0.6, 1.1, 2.15, 0) Opening(4.2, 0.8, 0.9, 1.4) })
    object { Door(1.1, 2.15, DoorTint*0.7, 0) translate x*0.6 }
    #for (I, 0, 2)
      box { <0.2, 0, -0.15>, <1.9, 0.18, -0.12> rotate z*(12 - I*14) translate <0.4, 0.5 + I*0.6, 0> OldWood(<0.35, 0.28, 0.2>) }
    #end
    object { Window(0.8, 0.9, DoorTint*0.6, 0) translate <4.2, 1.4, 0> }
    box { <4.1, 1.55, -0.13>, <5.1, 1.7, -0.1> rotate z*-10 translate <0, 0.2, 0> OldWood(<0.35, 0.28, 0.2>) }
  }
  rotate y*-90 translate <-2.6, 0, 2.6>
}
// The two empty pots before it (x 70 to 180, y 200 to 265), a broken one beside them, weeds.
object { Pot(0.62, ClayTint, 0.2) translate OnGround(105, 250) }
object { Pot(0.5, ClayTint*0.85, 0) translate OnGround(152, 240) }
object { Rubble(OnGround(80, 280), 0.3, 8, ClayTint*1.2) }
object { Grass(<-2.4, 0, 2.5>, <-2.4, 0, 12>, 50, LeafTint*1.3) }
object { Grass(<2.4, 0, 6>, <2.4, 0, 11.5>, 20, LeafTint*1.3) }
object { Vine(1.4, 3.2, LeafTint) rotate y*-90 translate <-2.55, 0, 7.5> }
object { PottedPlant(0.9, LeafTint*1.4) translate <2.2, 0, 7> }
