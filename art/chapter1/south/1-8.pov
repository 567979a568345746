// The hub square, where the lower city's ways meet. Ahead a broad flight of steps climbs the terrace to the upper
// city between two pillars that carry Athena's bronze owls, with the mountain of the gods beyond; before the steps
// the owl is set in the paving. On the left the market stall stands under its striped awning, and an arch opens
// at the left edge to the west quarter; on the right an old olive tree, and a lane at the right edge to the east
// house.
#include "kit.inc"
#include "agora.inc"
#include "stall.inc"

RoomCamera(1.65, 150, 330)
Athena()
Sky()
Sun()
Haze(320)

#declare Terrace = 10;     // the retaining wall's face
#declare Rise = 4.2;       // the upper city's level
#declare StairWidth = 3.6;
#declare Steps = 24;
#declare Tread = 0.3;
#declare Top = Terrace + Steps*Tread;
#declare Corner = 8;       // the back corners' walls
#declare LaneLeft = 4.7;   // the lane to the east house
#declare LaneRight = 6.6;

// Far off, between the pillars at the top of the steps: the mountain and the city on it.
object { Mountain(420, 170, 0.74) translate <10, -4, 480> }
object { DistantCity(40, 20, 5) translate <0, 30, 190> }
height_field {
  function 200, 200 { max(0, 1 - 2.2*sqrt(pow(x - 0.5, 2) + pow(y - 0.5, 2)))*(0.8 + 0.2*f_noise3d(x*8, y*8, 0)) }
  smooth translate <-0.5, 0, -0.5> scale <160, 40, 90> translate <0, -2, 210>
  pigment { rgb <0.36, 0.38, 0.26> }
}

// The square's paving and, before the steps, the owl set in it (under the emblem's area, y 212 to 268).
Ground(PavingTint)
object { Paving(14, -0.5, Terrace + 0.3, PavingTint) }
object { OwlEmblem(2) translate OnGround(240, 238) }

// The steps up, with a sloping parapet on each side and the landing at the top.
object { Stairs(StairWidth, Steps, Rise/Steps, Tread, StoneTint*1.05) translate <-StairWidth/2, 0, Terrace> }
#for (Side, -1, 1, 2)
  prism {
    linear_sweep linear_spline 0, 0.45, 5, <Terrace - 0.4, 0>, <Terrace - 0.4, 1.1>, <Top, Rise + 0.9>, <Top, 0>, <Terrace - 0.4, 0>
    rotate z*-90 rotate y*-90 translate <Side*(StairWidth/2 + 0.225) - 0.225, 0, 0>
    WeatheredStone(StoneTint*0.95)
  }
  // A pedestal with a small owl at each foot.
  object { Block(<-0.35, 0, -0.35>, <0.35, 1.3, 0.35>, StoneTint*1.1) translate <Side*(StairWidth/2 + 0.4), 0, Terrace - 0.6> }
  object { OwlStatue(0.55) translate <Side*(StairWidth/2 + 0.4), 1.3, Terrace - 0.6> }
  // The great pillars at the top, each with Athena's owl.
  object { Column(3.4, StoneTint*1.15) translate <Side*(StairWidth/2 + 0.5), Rise, Top + 0.4> }
  object { Block(<-0.4, 0, -0.4>, <0.4, 0.25, 0.4>, StoneTint*1.1) translate <Side*(StairWidth/2 + 0.5), Rise + 3.4, Top + 0.4> }
  object { OwlStatue(1.1) rotate y*Side*-12 translate <Side*(StairWidth/2 + 0.5), Rise + 3.65, Top + 0.4> }
#end
box { <-StairWidth/2 - 1, Rise - 0.2, Top>, <StairWidth/2 + 1, Rise, Top + 6> WeatheredStone(PavingTint) }
object { Paving(StairWidth + 2, Top, Top + 12, PavingTint) translate y*Rise }
box { <-40, 0, Top + 2>, <40, Rise - 0.05, 80> pigment { rgb PavingTint*0.5 } }

// The terrace wall to either side of the steps, with the upper city's houses on it.
#for (Side, -1, 1, 2)
  object { StoneWall((Side < 0 ? 2.5 : LaneLeft - StairWidth/2 - 0.45), Rise, StoneTint) translate <(Side < 0 ? -StairWidth/2 - 0.45 - 2.5 : StairWidth/2 + 0.45), 0, Terrace> }
  box { <-0.05, 0, 0>, <2.5, 0.25, 0.5> WeatheredStone(StoneTint*1.1) translate <(Side < 0 ? -StairWidth/2 - 2.95 : StairWidth/2 + 0.4), Rise, Terrace - 0.1> }
#end
object {
  union {
    House(6, 3.2, 6, 2.2, DoorTint)
    object { Frieze(6, 0.3, 0.9) translate y*2.82 }
  }
  translate <-StairWidth/2 - 7.2, Rise, Terrace + 1.5>
}
object {
  union {
    PlasterWall(6, 3.6, WashTint*0.98, <0.62, 0.32, 0.12>, union { Opening(1, 1.1, 2.15, 0) Opening(3.4, 0.8, 0.9, 1.4) })
    object { Door(1.1, 2.15, <0.5, 0.24, 0.1>, 0) translate x*1 }
    object { Window(0.8, 0.9, DoorTint, 0.8) translate <3.4, 1.4, 0> }
    object { Frieze(6, 0.3, 0.9) translate y*3.25 }
    object { TiledRoof(6.3, 5, RoofTint) translate <-0.15, 3.8, 0> }
  }
  translate <StairWidth/2 + 1.6, Rise, Terrace + 2.2>
}
object { Cypress(6) translate <-StairWidth/2 - 1.3, Rise, Terrace + 1> }
object { Cypress(6.5) translate <StairWidth/2 + 1, Rise, Terrace + 1.3> }
#for (I, 0, 3)
  object { PottedPlant(0.7 + 0.2*mod(I, 2), LeafTint*1.3) translate <-StairWidth/2 - 1.2 - I*1.2, Rise + 0.25, Terrace + 0.2> }
#end
object { Vine(1.2, 2.6, LeafTint) translate <-StairWidth/2 - 2, 0, Terrace - 0.03> }
object { StoneWall(3, Rise, StoneTint) rotate y*90 translate <-StairWidth/2 - 2.95, 0, Terrace + 3> }

// Left: the market stall, before the terrace wall under its area (x 50 to 170, y 160 to 240).
object { MarketStall rotate y*12 translate OnGround(108, 230) }
object { Amphora(0.8, ClayTint) translate OnGround(178, 232) }

// The square's back corners: on the left an arch opens in a wall face on to the west quarter's lane in the sun
// (x 0 to 44); on the right a lane runs off between the terrace and the corner house to the east house.
object {
  union {
    PlasterWall(4, 4.6, WashTint*0.96, BandTint, union { Opening(1.6, 2, 2.8, 0) })
    object { Frieze(4, 0.3, 0.9) translate y*4.2 }
  }
  translate <-7.9, 0, Corner>
}
object { Arch(2, 1.8, 0.5, StoneTint*1.05) translate <-6.3, 0, Corner - 0.05> }
object { Paving(2.2, Corner, Corner + 9, PavingTint*1.1) translate x*-5.3 }
// Through the arch: the west quarter's lane turning away to the left, its far house in the sun with a blue door.
object { Paving(8, -4, 8, PavingTint*1.1) rotate y*-30 translate <-8, 0, Corner + 4> }
object { PlasterWall(9, 3.6, WashTint*1.04, BandTint, NoHoles) rotate y*-120 translate <-4.3, 0, Corner + 0.6> }
object {
  union {
    PlasterWall(4.5, 3.4, WashTint*1.05, BandTint, union { Opening(1.6, 1, 2, 0) })
    object { Door(1, 2, DoorTint, 0) translate x*1.6 }
    object { TiledRoof(4.8, 5, RoofTint) translate <-0.15, 3.6, 0> }
  }
  rotate y*-25 translate <-12, 0, Corner + 5.5>
}
object { PottedPlant(0.9, LeafTint*1.3) translate <-7.6, 0, Corner + 3.2> }

// The right edge: the lane to the east house runs off between the terrace's corner and the corner house (whose
// front lies off the picture), its far wall in the sun, a blue door at its turn.
object { StoneWall(8, Rise, StoneTint) rotate y*-90 translate <LaneLeft, 0, Terrace> }
object { Paving(3.1, Corner - 2.2, Corner + 12, PavingTint*1.1) translate x*5.05 }
object {
  union {
    PlasterWall(12, 3.8, WashTint*1.02, BandTint, union { Opening(8.4, 1.1, 2.15, 0) Opening(1.5, 0.8, 0.9, 1.4) })
    object { Door(1.1, 2.15, DoorTint, 0) translate x*8.4 }
    object { Window(0.8, 0.9, DoorTint, 0.8) translate <1.5, 1.4, 0> }
    object { Frieze(12, 0.3, 0.9) translate y*3.45 }
  }
  rotate y*90 translate <LaneRight, 0, Corner + 11>
}
object { PlasterWall(5, 4.2, WashTint, BandTint, NoHoles) translate <LaneRight + 0.5, 0, Corner - 1> }
// An arch over the lane's mouth, as over the west quarter's.
object {
  union {
    object { Arch(LaneRight - 3.45, 2, 0.5, StoneTint*1.05) }
    object { StoneWall(LaneRight - 3.45 + 1, 1.2, StoneTint) translate <-0.5, 3.55, 0> }
  }
  translate <3.45, 0, Corner - 2.2>
}
object { PlasterWall(6, 3.6, WashTint, BandTint, NoHoles) translate <LaneLeft - 1, 0, Corner + 12> }
object { Washing(<LaneLeft, 3.3, Corner + 2>, <LaneRight, 3.3, Corner + 2.4>, 0.1, array[2] { <0.85, 0.82, 0.74>, <0.7, 0.2, 0.15> }) }
object { PottedPlant(1, LeafTint*1.3) translate <LaneRight - 0.4, 0, Corner + 0.3> }

// Right of the middle: the old olive tree of the square in its round stone bed, a bench beside it.
difference {
  cylinder { 0, y*0.45, 1.1 }
  cylinder { y*0.3, y, 0.95 }
  WeatheredStone(StoneTint)
  translate <2.5, 0, 7.6>
}
cylinder { y*0.3, y*0.38, 0.95 pigment { rgb <0.2, 0.14, 0.08> } translate <2.5, 0, 7.6> }
object { GnarledOlive(4.6) translate <2.5, 0.35, 7.6> }
union {
  object { Block(<-0.75, 0.32, -0.24>, <0.75, 0.44, 0.24>, StoneTint*1.15) }
  object { Block(<-0.6, 0, -0.18>, <-0.4, 0.32, 0.18>, StoneTint) }
  object { Block(<0.4, 0, -0.18>, <0.6, 0.32, 0.18>, StoneTint) }
  rotate y*-20 translate OnGround(350, 264)
}
object { Basket(0.45, 0.3, WickerTint) translate OnGround(400, 262) }
object { Grass(<-1.6, 0, Terrace - 0.05>, <1.6, 0, Terrace - 0.05>, 30, LeafTint*1.3) }
object { Grass(<-4.3, 0, 1>, <-4.3, 0, 5.4>, 30, LeafTint*1.3) }
object { Rubble(<2.4, 0, 3.8>, 0.4, 8, StoneTint) }
