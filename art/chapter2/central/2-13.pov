// The central square, between the lower and the middle city, at sunset. In its middle a colossal trophy of arms
// in bronze stands on a stepped plinth between two braziers, and behind it broad steps climb ahead into the
// middle city, whose houses rise in tiers to a fortress on its hill; on the left the doorway of the room with the
// locked door; on the right the wide doorway of the stair room, its steps climbing inside, and nearer, at the
// right edge, the door of the mirror room; Ares' vulture in bronze is set in the paving before the eye.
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

// The square's paving, and the broad steps that climb ahead into the middle city.
Ground(PavingTint)
object { Paving(8, 0.5, 20, PavingTint*1.15) }
object { Stairs(5, 10, 0.18, 0.42, StoneTint*1.1) translate <-2.5, 0, 20> }
object { Paving(5, 24.2, 44, PavingTint*1.2) translate y*1.8 }
box { <-30, 0, 24.2>, <30, 1.78, 80> pigment { rgb PavingTint*0.5 } }

// The vulture of Ares inlaid in bronze in the paving, before the eye on the left (x 80 to 220, y 240 to 320).
#declare Emblem = OnGround(150, 284);
object { Plaque("vulture.png", 1.25) rotate x*90 scale <1, 0.6, 1> translate Emblem + y*0.005 }
cylinder { Emblem - y*0.05, Emblem + y*0.01, 0.7 WeatheredStone(StoneTint*1.25) }

// Ahead (x 115 to 305): the street climbs its steps between houses of red stone and runs on up the hill of the
// middle city, its houses rising in tiers to a fortress on the height, under the mountain.
#for (Side, -1, 1, 2)
  #for (I, 0, 3)
    #local Z = 24.4 + I*4.6;
    #local H = 4.2 + 1.2*rand(Dice);
    object {
      FortWall(4.4, H, StoneTint*(0.92 + 0.12*rand(Dice)), union { Opening(1.6, 1, 2.1, 0) Opening(1.8, 0.6, 0.8, 2.8) })
      rotate y*Side*90 translate <(Side < 0 ? -2.6 : 2.6), 1.8, Z + (Side < 0 ? 0 : 4.4)>
    }
  #end
#end
object { Banner(1, 3, CrimsonTint, <0.75, 0.55, 0.2>) rotate -y*90 translate <2.55, 6, 27> }
object { Banner(1, 3, CrimsonTint, <0.75, 0.55, 0.2>) rotate y*90 translate <-2.55, 6, 31> }
// The hill of the middle city: tiers of houses up its slope and the fortress on its top.
height_field {
  function 200, 200 { max(0, 1 - 2*sqrt(pow(x - 0.5, 2) + pow(y - 0.5, 2)*0.6)) }
  smooth translate <-0.5, 0, -0.5> scale <150, 30, 90> translate <0, 0, 95>
  WeatheredStone(PavingTint*0.9)
}
#for (Row, 0, 4)
  #for (I, -5, 5)
    #local W = 2.5 + 2*rand(Dice);
    #local Z = 62 + Row*6;
    #local Top = 30*max(0, 1 - 2*sqrt(pow((I*5)/150, 2) + pow((Z - 95)/90, 2)*0.6));
    box { <-W/2, 0, 0>, <W/2, Top + 2 + 2.5*rand(Dice), 3> translate <I*5 + 2*rand(Dice), 0, Z> WeatheredStone(StoneTint*(0.9 + 0.25*rand(Dice))) }
  #end
#end
object { FortWall(20, 6, StoneTint*1.05, NoHoles) translate <-10, 28, 92> }
#for (X, -10, 10, 10) object { FortWall(4, 10, StoneTint*1.1, NoHoles) translate <X - 2, 28, 91> } #end

// The square's landmark, in its middle before the steps: a colossal trophy of arms in bronze on a stepped plinth
// of red stone, a brazier burning at each front corner.
#declare TrophyAt = <-1.9, 0, 14>;
object { Plinth(3, 3, 0.6, StoneTint*1.15) translate TrophyAt }
object { Plinth(2.2, 2.2, 1.4, StoneTint*1.2) translate TrophyAt + y*0.6 }
object { Trophy(4.6, CrimsonTint, CrimsonTint) translate TrophyAt + y*2 }
object { Brazier(1.1, 1) translate TrophyAt + <-1.6, 0, -1.6> }
object { Brazier(1.1, 1) translate TrophyAt + <1.6, 0, -1.6> }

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
light_source { <-5, 2.1, 6.7> rgb <1, 0.62, 0.32>*2.6 fade_distance 1.5 fade_power 2 }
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
// The mirror room within: its deep crimson wall and the edge of the great mirror in its iron frame, catching the
// light.
box { <3.5, -0.02, 4>, <6.5, 0, 8.2> WeatheredStone(PavingTint*1.4) }
box { <3.5, 3, 4>, <6.5, 3.1, 8.2> WeatheredStone(PavingTint) }
box { <3.9, 0, 8.1>, <6.5, 3, 8.2> Plaster(<0.62, 0.14, 0.1>, <0.06, 0.05, 0.05>, 0.1, 0.8) }
box { <6.2, 0, 4>, <6.3, 3, 8.2> Plaster(<0.62, 0.14, 0.1>, <0.06, 0.05, 0.05>, 0.1, 0.8) }
box { <4.5, 0, 7.95>, <6.1, 2.9, 8.1> Iron(0.2) }
box { <4.62, 0.12, 7.92>, <5.98, 2.76, 7.98> pigment { rgb <0.8, 0.78, 0.74> } finish { reflection 0.8 specular 0.6 roughness 0.002 diffuse 0.05 } }
light_source { <4.6, 2.1, 6.2> rgb <1, 0.62, 0.32>*2.2 fade_distance 1.5 fade_power 2 }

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
