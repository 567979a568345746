// The fork where the middle city begins: the street from the central square parts at the corner of a red
// building, where a dead grey tree stands in a round stone planter with two bronze vultures perched on its rim and in its boughs. On the
// left the street runs to the arched gateway of the courtyard, through which its sunlit wall shows; on the right
// it runs on past the corner and climbs a flight of steps towards the upper city, whose towers stand against the sunset.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"
#include "vulture.inc"
#include "thorns.inc"

RoomCamera(1.6, 170, 330)
Ares()
Sky()
Sun()
Haze(260)

Ground(PavingTint)
object { Paving(14, 0.5, 22, PavingTint*1.15) }

// Far off: the mountain.
object { Mountain(420, 170, 0.74) translate <120, -4, 470> }

// The building in the fork: its corner at x 0.6, z 12, its fronts running back-left and back-right.
#declare Corner = <0.6, 0, 12>;
object { FortWall(7, 6, StoneTint*1.02, union { Opening(2.4, 0.7, 1, 2.6) }) rotate y*-80 translate Corner }
object { FortWall(7, 6, StoneTint*0.9, union { Opening(2.8, 0.7, 1, 2.6) }) rotate y*50 translate Corner + 7*<-0.643, 0, 0.766> }
object { Banner(1, 3.4, CrimsonTint, <0.75, 0.55, 0.2>) rotate y*50 translate Corner + 7*<-0.643, 0, 0.766> + vrotate(<5.6, 5.6, -0.06>, y*50) }

// The landmark in the fork: the dead tree in its planter, two vultures perched on its boughs.
#declare TreeAt = <0.4, 0, 8.6>;
cylinder { TreeAt, TreeAt + y*0.6, 1.1 WeatheredStone(StoneTint*1.2) }
cylinder { TreeAt + y*0.58, TreeAt + y*0.61, 0.95 pigment { rgb <0.3, 0.2, 0.14> } }
object { DeadTree(5.4) rotate y*20 translate TreeAt + y*0.6 }
object { PerchedVulture(0.9, BronzeTint*0.45) rotate y*-15 translate TreeAt + <-0.5, 0.6, -0.75> }
object { PerchedVulture(0.7, BronzeTint*0.45) rotate y*170 translate TreeAt + y*0.6 + vrotate(DeadTreePerch(5.4, 0), y*20)*0.8 - y*0.05 }
object { ThornBush(0.8, <0.42, 0.34, 0.2>) translate TreeAt + <-0.6, 0.6, -0.3> }

// Left (x 0 to 270): the street to the courtyard's gateway, an arch in a wall facing the eye.
#declare GateAt = <-5.4, 0, 15>;
object { Arch(2.6, 2.8, 0.8, StoneTint*1.1) translate GateAt }
object { FortWall(5, 5, StoneTint, NoHoles) translate GateAt - x*5.5 }
object { StoneWall(2.6, 1.8, StoneTint) translate GateAt + <0, 4.1, 0> }
object { Battlements(3.6, 1, 0.5, StoneTint*1.05) translate GateAt + <-0.5, 5, -0.1> }
// Through the arch: the courtyard's sunlit wall and its paving.
box { GateAt + <-2, -0.02, 0.8>, GateAt + <5, 0, 8> WeatheredStone(PavingTint*1.3) }
object { FortWall(7, 5, StoneTint*1.15, union { Opening(3, 1.2, 2.4, 0) }) translate GateAt + <-2, 0, 7> }
object { DoorFrame(1.2, 2.4, StoneTint) translate GateAt + <1, 0, 6.98> }
// The left side of the street: a long house, its door shut, a rack of spears before it.
object { FortWall(12, 5.2, StoneTint*0.95, union { Opening(5, 1.3, 2.4, 0) Opening(8.5, 0.7, 0.9, 2.5) }) rotate -y*90 translate <-6.5, 0, 2> }
object { Door(1.3, 2.4, DoorTint, 0) rotate -y*90 translate <-6.5, 0, 7> }
object { SpearRack(1.6, 5) rotate -y*90 translate <-6.45, 0, 9.6> }
object { Brazier(1, 1) translate <-5.4, 0, 11.2> }

// Right (x 270 to 480): the street runs on past the corner and climbs a flight of steps towards the upper city.
#declare StairsAt = <2.2, 0, 14>;
object { Stairs(3.2, 12, 0.2, 0.4, StoneTint*1.15) translate StairsAt }
object { Paving(3.2, 0, 10, PavingTint*1.2) translate StairsAt + <1.6, 2.4, 4.8> }
box { StairsAt + <-1, 0, 4.8>, StairsAt + <5, 2.38, 20> WeatheredStone(StoneTint*0.9) }
object { FortWall(4, 5, StoneTint*1.05, union { Opening(1.2, 1.4, 2.6, 0) }) translate StairsAt + <-0.4, 2.4, 12> }
object { Banner(0.9, 2.6, CrimsonTint, <0.75, 0.55, 0.2>) translate StairsAt + <1.6, 9.6, 11.9> }
object { FortWall(8, 4, StoneTint, NoHoles) rotate -y*90 translate StairsAt + <3.4, 0, 4> }
// Beyond the steps on the right, the houses of the upper street.
object { FortWall(14, 6.5, StoneTint*0.95, union { Opening(2, 0.7, 0.9, 3.4) Opening(6, 0.7, 0.9, 3.4) }) translate <5.4, 0, 19.5> }

// The upper city high beyond, its towers against the sky.
#for (I, 0, 3)
  object { FortWall(3, 12 + 3*I, StoneTint*(1 + 0.05*I), NoHoles) translate <-2 + I*6, 0, 44 + I*6> }
#end
object { FortWall(18, 10, StoneTint, NoHoles) translate <-4, 0, 48> }
// The right side of the street before the steps: a house front, a torch by its door.
object { FortWall(9, 5, StoneTint, union { Opening(3, 1.2, 2.3, 0) }) rotate y*90 translate <5.6, 0, 11> }
object { Door(1.2, 2.3, DoorTint, 0) rotate y*90 translate <5.6, 0, 8> }
object { Torch() translate <5.3, 2.6, 6.6> }

// Dry weeds at the walls' feet, rubble, a fallen shield.
object { Grass(<-6.3, 0, 3>, <-6.3, 0, 12>, 30, <0.38, 0.3, 0.16>) }
object { Grass(<5.4, 0, 3>, <5.4, 0, 10>, 20, <0.38, 0.3, 0.16>) }
object { Rubble(<3, 0, 6>, 0.5, 10, StoneTint) }
object { RoundShield(0.4, IronTint) rotate x*88 translate <-2.6, 0.02, 5> }
