// The central square, between the lower and the middle city, at sunset. Ahead the great red gatehouse into the
// middle city, its two towers crenellated, crimson banners on them and a braziers' fire at their feet; on the
// left the arched doorway of the room with the locked door; on the right the wide doorway of the stair room,
// its steps climbing inside, and nearer, at the right edge, the door of the mirror room; Ares' vulture in bronze
// set in the paving before the eye, and the square's trophy of arms standing by the gate.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"

RoomCamera(1.6, 150, 330)
Ares()
Sky()
Sun()
Haze(260)

// Far off, over the gate: the mountain and the city of the gods.
object { Mountain(420, 170, 0.74) translate <-40, -4, 470> }
object { DistantCity(40, 20, 5) translate <20, 22, 190> }
height_field {
  function 200, 200 { max(0, 1 - 2.2*sqrt(pow(x - 0.5, 2) + pow(y - 0.5, 2)))*(0.8 + 0.2*f_noise3d(x*8, y*8, 0)) }
  smooth translate <-0.5, 0, -0.5> scale <160, 34, 90> translate <0, -2, 200>
  pigment { rgb <0.42, 0.26, 0.2> }
}

// The square's paving, and the steps up to the gate.
Ground(PavingTint)
object { Paving(8, 0.5, 20, PavingTint*1.15) }
object { Stairs(6, 4, 0.15, 0.45, StoneTint) translate <-3, 0, 20> }
object { Paving(6, 21.8, 34, PavingTint*1.1) translate y*0.6 }

// The vulture of Ares inlaid in bronze in the paving, before the eye on the left (x 80 to 220, y 240 to 320).
#declare Emblem = OnGround(150, 284);
object { Plaque("vulture.png", 1.25) rotate x*90 scale <1, 0.6, 1> translate Emblem + y*0.005 }
cylinder { Emblem - y*0.05, Emblem + y*0.01, 0.7 WeatheredStone(StoneTint*1.25) }

// Ahead: the gatehouse, its arch open on the street that climbs into the middle city (x 115 to 305).
#declare GateZ = 26;
object { Arch(3.2, 3.4, 1.6, StoneTint*1.05) translate <-1.6, 0.6, GateZ> }
#for (Side, -1, 1, 2)
  #local X0 = (Side < 0 ? -5.1 : 2.1);
  object { StoneWall(3, 8.2, StoneTint) translate <X0, 0.6, GateZ> }
  object { Battlements(3.4, 1.1, 0.55, StoneTint*1.05) translate <X0 - 0.2, 8.8, GateZ - 0.2> }
  box { <X0 - 0.2, 8.6, GateZ - 0.2>, <X0 + 3.2, 8.85, GateZ + 2> WeatheredStone(StoneTint*1.1) }
  object { StoneWall(3, 8.2, StoneTint*0.9) rotate -y*90 translate <X0 + (Side < 0 ? 0 : 3), 0.6, GateZ> }
  // The banners on the towers' faces.
  object { Banner(1.3, 4.2, CrimsonTint, <0.75, 0.55, 0.2>) translate <X0 + 1.5, 7.9, GateZ - 0.06> }
  object { Brazier(1.1, 1) translate <Side*2.4, 0.6, GateZ - 1.2> }
#end
// Between the towers, above the arch: a wall walk with its battlements, a great bronze shield over the keystone.
object { StoneWall(3.2, 3.4, StoneTint*0.95) translate <-1.6, 4.4, GateZ> }
object { Battlements(3.2, 1, 0.5, StoneTint*1.05) translate <-1.6, 7.8, GateZ - 0.1> }
object { RoundShield(0.75, CrimsonTint) translate <0, 5.2, GateZ - 0.1> }
// The city wall running on from the towers, behind the houses of the square.
object { StoneWall(14, 6, StoneTint*0.9) translate <-19, 0.6, GateZ + 1> }
object { Battlements(14, 1, 0.5, StoneTint*0.95) translate <-19, 6.6, GateZ + 0.9> }
object { StoneWall(14, 6, StoneTint*0.9) translate <5, 0.6, GateZ + 1> }
object { Battlements(14, 1, 0.5, StoneTint*0.95) translate <5, 6.6, GateZ + 0.9> }
// The street beyond the arch: houses of the middle city climbing, lit by the low sun.
difference {
  box { <-1.6, 0.6, GateZ + 1.5>, <1.6, 4.6, GateZ + 14> }
  box { <-1.5, 0.6, GateZ + 1.4>, <1.5, 4.7, GateZ + 13.9> }
  Plaster(WashTint*1.1, BandTint, 0.06, 0.5)
}
object { Paving(3, GateZ + 1.5, GateZ + 14, PavingTint*1.2) translate y*0.6 }
object { House(4, 3.6, 4, 1.4, DoorTint) translate <-2, 0.6, GateZ + 13.9> }

// The trophy of arms on its plinth, left of the gate.
object { Plinth(1.3, 1.3, 1.1, StoneTint*1.1) translate <-3.6, 0, 15> }
object { Trophy(3, CrimsonTint, CrimsonTint) translate <-3.6, 1.1, 15> }

// Left: the house of the locked-door room, its front along the square (x 0 to 115), an arched doorway in it.
// Its wall runs along x = -3.6 from z 3 on; D is metres along it.
#macro OnLeft(D, Height, Out) (<-3.6, Height, 3> + <0, 0, 1>*D + <1, 0, 0>*Out) #end
#declare LeftDoor = 2.9;
object {
  union {
    FortWall(14, 5, StoneTint, Opening(LeftDoor, 1.7, 2.5, 0))
    object { DoorFrame(1.7, 2.5, StoneTint) translate x*LeftDoor }
  }
  rotate -y*90 translate <-3.6, 0, 3>
}
// Inside: the room's pale floor, a red plastered wall across, lit by a lamp.
box { <-8, -0.02, 5>, <-3.7, 0, 9> WeatheredStone(PavingTint*1.5) }
box { <-6.2, 0, 5>, <-6.1, 3, 9> Plaster(<0.66, 0.26, 0.18>, BandTint, 0.1, 0.8) }
light_source { <-5, 2.1, 6.7> rgb <1, 0.62, 0.32>*1.6 fade_distance 1.5 fade_power 2 }
object { Banner(0.9, 2.2, CrimsonTint, <0.75, 0.55, 0.2>) rotate y*90 translate OnLeft(1.2, 4, 0.05) }
object { SpearRack(1.6, 5) rotate -y*90 translate OnLeft(7, 0, 0) }
object { Torch() rotate z*-10 translate OnLeft(5.4, 2.9, 0.25) }

// Right: the near house with the mirror room's door (x 390 to 480), its wall along x = 3.5 from z 4 to 11.5, and
// beyond it the stair room's front facing the eye, its wide doorway showing steps climb inside (x 305 to 390).
#macro OnRight(D, Height, Out) (<3.5, Height, 4> + <0, 0, 1>*D - <1, 0, 0>*Out) #end
#declare MirrorDoor = 1.1;
object {
  union {
    FortWall(4.2, 5.2, StoneTint*1.02, Opening(4.2 - MirrorDoor - 1.6, 1.6, 2.45, 0))
    object { DoorFrame(1.6, 2.45, StoneTint) translate x*(4.2 - MirrorDoor - 1.6) }
  }
  rotate y*90 translate <3.5, 0, 8.2>
}
// Its far end, turning away from the square.
object { FortWall(3, 5.2, StoneTint*0.85, NoHoles) translate <3.5, 0, 8.2> }
// The mirror room within: a warm-washed wall and a glint of bronze, the door open inwards.
box { <3.5, -0.02, 4>, <8, 0, 8> WeatheredStone(PavingTint*1.4) }
box { <6.2, 0, 4>, <6.3, 3, 8> Plaster(<0.7, 0.44, 0.3>, BandTint, 0.1, 0.8) }
object { Mirror(0.9) rotate y*90 translate <6.15, 1.5, 6> }
light_source { <4.6, 2.1, 5.8> rgb <1, 0.62, 0.32>*0.8 fade_distance 1.5 fade_power 2 }
object { Door(1.6, 2.45, DoorTint, 0) rotate y*(90 - 75) translate OnRight(MirrorDoor + 1.6, 0, -0.45) }

// The stair room's front, facing the eye at z 13.
#declare StairZ = 13;
object {
  union {
    FortWall(4.6, 5.4, StoneTint*1.05, Opening(0.4, 2.4, 3, 0))
    object { DoorFrame(2.4, 3, StoneTint) translate x*0.4 }
  }
  translate <2.9, 0, StairZ>
}
// Inside: steps climbing to the left, in warm light.
difference {
  box { <3, -0.05, StairZ + 0.3>, <7.5, 6, StairZ + 4> }
  box { <3.3, 0, StairZ>, <7.1, 5.9, StairZ + 3.7> }
  Plaster(<0.74, 0.5, 0.36>, BandTint, 0.1, 0.8)
}
object { FortWall(4, 5.4, StoneTint*0.9, NoHoles) rotate -y*90 translate <2.9, 0, StairZ> }
object { Stairs(2.6, 10, 0.3, 0.34, StoneTint*1.3) rotate y*-90 translate <6.2, 0, StairZ + 0.9> }
light_source { <4.6, 2.6, StairZ + 1.2> rgb <1, 0.62, 0.32>*1.8 fade_distance 1.6 fade_power 2 }
object { RoundShield(0.35, <0, 0, 0>) translate <4.1, 3.55, StairZ - 0.15> }

// Dry thorn and weeds at the foot of the walls; a broken spear and rubble.
object { Grass(<-3.3, 0, 3>, <-3.3, 0, 18>, 40, <0.38, 0.3, 0.16>) }
object { Grass(<3.2, 0, 4>, <3.2, 0, 12>, 26, <0.38, 0.3, 0.16>) }
object { Rubble(<2.6, 0, 8.5>, 0.5, 10, StoneTint) }
object { Spear(2.2) rotate z*80 rotate y*30 translate <-2.4, 0.03, 9> }
