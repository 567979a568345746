// The hub of the upper city at sunset, where the stair from the middle city comes up. On the left the butcher's
// shop, hams hanging in its doorway under a striped awning; ahead the locked house, its crimson door barred by the
// lock of three nuts under a bronze shield; right of it the street that runs up to the Armory square, its great
// shields and banners lit at the far end; on the far right the arch of the statue court, its bronze warrior seen
// through it. At the street's mouth stands the square's own landmark: a colossal iron tripod, its bowl ablaze.
#include "kit.inc"
#include "townhouse.inc"
#include "house.inc"
#include "court.inc"
#include "butcher.inc"

RoomCamera(1.6, 150, 330)
Ares()
Sky()
Sun()
Haze(240)

object { Mountain(420, 170, 0.74) translate <40, -4, 470> }
Ground(PavingTint)
object { Paving(14, 0.5, 30, PavingTint*1.15) translate x*0.5 }

// Left: the butcher's front facing the eye at z 4.5, its doorway under the butcher's area (x 0 to 140).
#declare ButcherZ = 5;
object {
  union {
    FortWall(4.7, 4.2, StoneTint*0.95, Opening(3.3, 1.25, 2.35, 0))
    object { DoorFrame(1.25, 2.35, StoneTint) translate x*3.3 }
  }
  translate <-6.5, 0, ButcherZ>
}
object { Awning(1.7, 0.6, 2.85, <0.85, 0.78, 0.66>, CrimsonTint) translate <-3.45, 0, ButcherZ - 0.15> }
// Inside: a warm-washed shop, a lamp, the hams on their beam and a string of sausages.
box { <-6, -0.02, ButcherZ>, <-2, 0, ButcherZ + 4> WeatheredStone(PavingTint*1.5) }
box { <-6, 0, ButcherZ + 2.6>, <-2, 3.2, ButcherZ + 2.7> Plaster(<0.8, 0.62, 0.48>, BandTint, 0.1, 0.6) }
light_source { <-2.6, 2.2, ButcherZ + 0.8> rgb <1, 0.7, 0.42>*2.2 fade_distance 1.4 fade_power 2 }
object { MeatBeam(1.1, 3, 0.5) translate <-3.15, 2.15, ButcherZ + 0.7> }
object { Sausages(0.9, 0.22, 9) translate <-3.1, 1.55, ButcherZ + 1.3> }
box { <-3.3, 0, ButcherZ + 1.7>, <-2, 0.9, ButcherZ + 2.2> OldWood(<0.4, 0.26, 0.14>) }

// The side of the butcher's house, back to the locked house's front.
object { StoneWall(1.6, 4.2, StoneTint*0.8) rotate -y*90 translate <-1.8, 0, ButcherZ> }

// Ahead: the locked house at z 6.5, its door under the house's area (x 140 to 250).
#declare HouseZ = 6.5;
#declare HouseLeft = -4.5;
#declare DoorLeft = -1.5;
object { HouseFront(4.75, 5.6, DoorLeft - HouseLeft) translate <HouseLeft, 0, HouseZ> }
object { HouseDoor(0) translate <DoorLeft, 0, HouseZ> }
// Its flank along the street, and a brazier burning by its corner.
object { FortWall(14, 5.6, StoneTint*0.78, NoHoles) rotate -y*90 translate <0.25, 0, HouseZ> }

// The street up to the Armory square, closed far off by the Armory's front with its shields and banners.
#declare ArmoryZ = 24;
object {
  union {
    FortWall(9, 6.5, StoneTint*1.1, Opening(4, 2.2, 3.2, 0))
    object { DoorFrame(2.2, 3.2, StoneTint*1.1) translate x*4 }
  }
  translate <-3, 0, ArmoryZ>
}
#for (I, 0, 2) object { RoundShield(0.55, (I = 1 ? CrimsonTint : <0, 0, 0>)) translate <-0.6 + I*1.6 + (I = 1 ? 1.6 : 0), 3.7, ArmoryZ - 0.15> } #end
object { Banner(0.9, 2.6, CrimsonTint, <0.75, 0.55, 0.2>) translate <0.4, 6.2, ArmoryZ - 0.1> }
object { Banner(0.9, 2.6, CrimsonTint, <0.75, 0.55, 0.2>) translate <3.8, 6.2, ArmoryZ - 0.1> }
object { SpearRack(1.6, 6) translate <1.2, 0, ArmoryZ - 0.05> }
light_source { <2, 3, ArmoryZ + 1.5> rgb <1, 0.62, 0.32>*2 fade_distance 2 fade_power 2 }

// Right: the statue court's front at z 7, its arch under the court's area (x 380 to 480).
#declare CourtZ = 7;
#declare ArchLeft = 3.25;
object { FortWall(14, 6, StoneTint*1.12, NoHoles) rotate -y*90 translate <2.85, 0, CourtZ> }
difference {
  object { FortWall(4, 5.2, StoneTint*1.05, NoHoles) translate <2.85, 0, CourtZ> }
  box { <ArchLeft, -0.1, CourtZ - 1>, <ArchLeft + 1.5, 2.35, CourtZ + 1> }
  cylinder { <ArchLeft + 0.75, 2.35, CourtZ - 1>, <ArchLeft + 0.75, 2.35, CourtZ + 1>, 0.75 }
}
object { Arch(1.5, 2.35, 0.5, StoneTint*1.3) translate <ArchLeft, 0, CourtZ - 0.05> }
// The court within: sunlit paving and a far wall, the bronze warrior on his plinth.
box { <2.9, -0.02, CourtZ>, <9, 0, CourtZ + 7> WeatheredStone(PavingTint*1.6) }
box { <2.9, 0, CourtZ + 6>, <9, 5, CourtZ + 6.2> Plaster(<0.78, 0.5, 0.36>, BandTint, 0.1, 0.7) }
object { StatueOnPlinth(1.2, 2.1) rotate y*-20 translate <5.5, 0, CourtZ + 3> }
light_source { <ArchLeft + 0.3, 3.5, CourtZ + 1.5> rgb <1, 0.7, 0.45>*1.6 fade_distance 2.5 fade_power 2 }
object { Banner(0.7, 2, CrimsonTint, <0.75, 0.55, 0.2>) translate <ArchLeft + 2.05, 4.1, CourtZ - 0.12> }

// The hub's landmark: a colossal iron tripod at the street's mouth, its great bowl ablaze.
object { Brazier(1.45, 1) translate <0.7, 0, 5.2> }
light_source { <0.7, 2.2, 4.9> rgb <1, 0.6, 0.28>*1.2 fade_distance 2 fade_power 2 }

// Dry thorn at the walls' feet, a fallen spear.
object { Grass(<-1.8, 0, ButcherZ - 0.1>, <-6, 0, ButcherZ - 0.1>, 20, <0.38, 0.3, 0.16>) }
object { Grass(<2.8, 0, CourtZ - 0.1>, <2.8, 0, CourtZ + 10>, 20, <0.38, 0.3, 0.16>) }
object { Rubble(<1.8, 0, 5>, 0.4, 8, StoneTint) }
