// The fork below the upper city: on the left and in the middle a broad flight of red steps climbs between walls to
// the gate tower of the upper city, its battlements and crimson banner against the sunset and the mountain; on the
// right the table room's front, its door under a crimson awning, a brazier burning beside it.
#include "kit.inc"
#include "townhouse.inc"
#include "fortress.inc"
#include "armoury.inc"
#include "vulture.inc"
#include "strongroom.inc"
#include "wargod.inc"

RoomCamera(1.6, 170, 320)
Ares()
Sky()
Sun()
Haze(260)

// Far off, the mountain of the gods over the upper city.
object { Mountain(420, 170, 0.74) translate <-40, -4, 470> }
Ground(PavingTint)
object { Paving(12, -1, 5, PavingTint*1.3) }

// The stairs, from their foot at z 4.5 up to the gate tower's threshold.
#declare StairLeft = -3.4;
#declare StairWidth = 4.6;
#declare Steps = 20;
#declare Rise = 0.2;
#declare Tread = 0.45;
#declare StairTop = 4.5 + Steps*Tread;
object { Stairs(StairWidth, Steps, Rise, Tread, StoneTint*1.15) translate <StairLeft, 0, 4.5> }
object { Paving(12, 0, 6, PavingTint*1.2) translate <StairLeft + StairWidth/2, Steps*Rise, StairTop> }
// The wall on the left of the stairs, stepping up with them, battlemented; on their right the table room's side.
#for (I, 0, 4)
  #local Z = 4.5 + I*Tread*4;
  #local H = 1.4 + I*Rise*4;
  object { StoneWall(Tread*4 + 0.02, H, StoneTint) rotate -y*90 translate <StairLeft, 0, Z> }
  object { Merlons(Tread*4 + 0.02, 0.3, 0.4, StoneTint) rotate -y*90 translate <StairLeft, H, Z> }
#end
// The gate tower at the head of the stairs, its arch open on the upper city's street, the banner over it.
#declare GateFoot = Steps*Rise;
union {
  object { StoneWall(2.2, 6.5, StoneTint*1.05) translate <-3.2, 0, 0> }
  object { StoneWall(2.2, 6.5, StoneTint*1.05) translate <1.0, 0, 0> }
  object { StoneWall(2.2, 2.5, StoneTint*1.05) translate <-1, 4.0, 0> }
  object { Arch(2, 2.8, 0.6, StoneTint*1.2) translate <-1, 0, -0.05> }
  object { Merlons(6.4, 0.6, 0.5, StoneTint*1.05) translate <-3.2, 6.5, 0> }
  object { CrimsonHanging(1.1, 2.6, CrimsonTint) translate <-2.1, 6.1, -0.05> }
  object { CrimsonHanging(1.1, 2.6, CrimsonTint) translate <2.1, 6.1, -0.05> }
  object { HopliteShield(0.55, <0.06, 0.05, 0.05>, 2) translate <0, 5.3, -0.05> }
  // Through the arch, the street of the upper city running on, a house front at its end.
  object { Paving(3, 0.5, 12, PavingTint*1.2) }
  object { PlasterWall(6, 4, WashTint, BandTint, union { Opening(2.6, 1, 2, 0) }) translate <-3, 0, 12> }
  translate <StairLeft + StairWidth/2, GateFoot, StairTop + 0.5>
}
// Beyond the walls, the towers and roofs of the upper city.
#for (I, 0, 5)
  object { StoneWall(2.4, 5 + 2*rand(Dice), StoneTint*(0.85 + 0.2*rand(Dice))) translate <-16 + I*5.5 + 2*rand(Dice), GateFoot, StairTop + 6 + 6*rand(Dice)> }
#end
object { PerchedVulture(0.8, <0.1, 0.08, 0.07>) rotate y*40 translate <StairLeft + 0.5, GateFoot + 7.1, StairTop + 0.6> }

// Right: the front of the table room, its door under an awning, a brazier and a bench by it.
#declare Front = 5.5;
object {
  PlasterWall(4.8, 4.2, <0.84, 0.66, 0.5>, BandTint, union { Opening(0.3, 1.2, 2.2, 0) Opening(2.4, 0.9, 1, 1.5) })
  translate <1.25, 0, Front>
}
object { Door(1.2, 2.2, <0.45, 0.08, 0.05>, 0.75) translate <1.55, 0, Front> }
object { Window(0.9, 1, <0.45, 0.08, 0.05>, 0.8) translate <3.65, 1.5, Front> }
object { Awning(2, 0.9, 2.6, CrimsonTint, <0.85, 0.75, 0.6>) translate <1.15, 0, Front - 0.05> }
object { Merlons(4.8, 0.3, 0.45, StoneTint) translate <1.3, 4.2, Front> }
object { PlasterWall(9, 4.2, <0.84, 0.66, 0.5>*0.9, BandTint, NoHoles) rotate -y*90 translate <1.25, 0, Front> }
// The room behind the door: its floor and a lamp-lit wall.
box { <1.5, 0, Front + 0.45>, <4, 3, Front + 3> pigment { rgb <0.5, 0.32, 0.2> } }
box { <1.3, -0.01, Front>, <5, 0.01, Front + 3> pigment { rgb <0.6, 0.45, 0.3> } }
light_source { <2.3, 1.8, Front + 1.5> rgb <1, 0.7, 0.4>*0.8 fade_distance 1.5 fade_power 2 }
object { IronBrazier(0.9, 1) translate <0.85, 0, Front - 0.6> }
object { StoneBench(1.4) translate <4.6, 0, Front - 0.5> }
object { Amphora(0.8, ClayTint) translate OnGround(440, 285) }
// Left, at the foot of the stairs: a rack of spears by the wall and dry thorn scrub.
object { SpearStand(1.2, 5, 2.2) rotate y*20 translate <StairLeft - 0.8, 0, 3> }
object { Grass(<StairLeft - 1, 0, 2>, <StairLeft - 0.2, 0, 4.4>, 30, LeafTint*1.4) }
object { Rubble(<0.8, 0, 3.5>, 0.5, 10, StoneTint) }
