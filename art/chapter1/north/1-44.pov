// The street of three doors, where the way from the east courtyard ends: on the left the whitewashed house of the
// carving door, its blue door with the carved board under a vine; in the middle Athena's shrine, a small temple of
// pale marble raised on steps, its doorway open and lamplit between two columns, an owl in its pediment; on the
// right the bath-house under its dome, its round arch open on blue-green tiles and steam. Cypresses and an olive
// stand between them, and the mountain shows above the shrine.
#include "kit.inc"
#include "household.inc"
#include "furnishings.inc"
#include "carving_door.inc"

RoomCamera(1.6, 127, 420)
Athena()
Sky()
Sun()
Haze(260)

#declare D = 5.45;   // the fronts of the two houses; the shrine stands a little behind
#declare Scale = 420/D;

Ground(PavingTint)
object { Paving(12, 0.5, D + 3, PavingTint) }
object { Mountain(300, 120, 0.74) translate <40, -4, 330> }

// Left: the carving door's house, its door under the left touch area (x 40 to 140).
#declare LeftDoor = (90 - 240)/Scale;
object {
  PlasterWall(3.2, 2.95, WashTint, BandTint, union { Opening(2.15 - CarvingW/2, CarvingW, CarvingH, 0) })
  translate <LeftDoor - 2.15, 0, D>
}
object { Frieze(3.2, 0.22, 0.7) translate <LeftDoor - 2.15, 2.68, D - 0.01> }
object { TiledRoof(3.5, 5, RoofTint) translate <LeftDoor - 2.3, 3.05, D> }
object { CarvingDoor(0, 0) translate <LeftDoor - CarvingW/2, 0, D> }
box { <LeftDoor - CarvingW/2, 0, D + 0.3>, <LeftDoor + CarvingW/2, CarvingH, D + 0.4> pigment { rgb 0.03 } }
object { Vine(1.2, 2.4, LeafTint) translate <LeftDoor - 1.95, 0, D - 0.05> }
object { PottedPlant(1.1, LeafTint*1.3) translate <LeftDoor - 1.2, 0, D - 0.35> }

// Middle: Athena's shrine on its podium of three steps, its doorway under the middle touch area (x 190 to 290).
#declare Shrine = D + 0.5;
#declare Rise = 0.3;
object { Stairs(2.4, 3, Rise/3, 0.25, StoneTint*1.1) translate <-1.2, 0, Shrine - 0.75> }
difference {
  box { <-1.15, 0, 0>, <1.15, 2.6, 2> }
  box { <-0.47, 0.001, -0.1>, <0.47, 2.03, 1.6> }
  Marble(<0.93, 0.9, 0.84>)
  translate <0, Rise, Shrine>
}
// The lamp-lit cella: a blue panel at the back and before it the goddess standing in marble, her spear at her
// side and her round shield at her feet, as her shrine shows her within.
box { <-0.6, Rise, Shrine + 1.55>, <0.6, Rise + 2.1, Shrine + 1.6> Plaster(<0.62, 0.22, 0.12>, <0.62, 0.22, 0.12>, 0, 0) }
box { <-0.32, Rise + 0.2, Shrine + 1.54>, <0.32, Rise + 2.1, Shrine + 1.55> pigment { rgb <0.12, 0.28, 0.55> } }
box { <-0.5, Rise - 0.01, Shrine>, <0.5, Rise, Shrine + 1.6> WeatheredStone(StoneTint*0.8) }
union {
  box { <-0.2, 0, -0.2>, <0.2, 0.35, 0.2> }
  cone { y*0.35, 0.17, y*1.3, 0.1 }
  sphere { y*1.28, 0.13 scale <1, 1, 0.8> }
  sphere { y*1.48, 0.085 }
  cone { y*1.55, 0.08, y*1.66, 0.02 }
  Marble(<0.95, 0.93, 0.88>)
  translate <0, Rise, Shrine + 1.25>
}
cylinder { <0.2, Rise + 0.35, Shrine + 1.2>, <0.2, Rise + 1.95, Shrine + 1.2>, 0.012 Marble(<0.95, 0.93, 0.88>) }
cylinder { <0, 0, 0>, <0, 0, 0.03>, 0.2 rotate y*-20 translate <-0.24, Rise + 0.55, Shrine + 1.1> Marble(<0.95, 0.93, 0.88>) }
light_source { <0, Rise + 1.5, Shrine + 0.6> rgb <1, 0.75, 0.4>*1.4 fade_distance 0.8 fade_power 2 }
object { OilLamp() translate <-0.3, Rise, Shrine + 0.7> }
object { OilLamp() translate <0.3, Rise, Shrine + 0.7> }
difference {
  box { <-0.52, Rise, Shrine - 0.03>, <0.52, Rise + 2.08, Shrine + 0.1> }
  box { <-0.47, Rise - 0.1, Shrine - 0.1>, <0.47, Rise + 2.03, Shrine + 0.2> }
  Bronze(GoldTint*0.8)
}
#for (X, -1, 1, 2) object { Column(2.5, <0.95, 0.93, 0.88>) translate <X*0.8, Rise, Shrine - 0.45> } #end
union {
  box { <-1.2, 0, -0.6>, <1.2, 0.32, 2> }
  prism { 0, 2.6, 4, <-1.25, 0>, <1.25, 0>, <0, 0.55>, <-1.25, 0> rotate -x*90 translate <0, 0.32, 2> }
  Marble(<0.93, 0.9, 0.84>)
  translate <0, Rise + 2.5, Shrine>
}
object { Plaque("owl.png", 0.3) translate <0, Rise + 2.66, Shrine - 0.64> }
object { Frieze(2.4, 0.16, 0.5) translate <-1.2, Rise + 2.58, Shrine - 0.612> }

// Right: the bath-house under its dome, its arched doorway under the right touch area (x 340 to 440).
#declare RightDoor = (390 - 240)/Scale;
object {
  PlasterWall(3.4, 2.85, WashTint*1.02, <0.16, 0.45, 0.45>, union { Opening(1.15 - 0.01, 1.12, 2.2, 0) })
  translate <RightDoor - 1.15 - 0.55, 0, D>
}
object { Arch(1.1, 1.6, 0.5, StoneTint*1.08) translate <RightDoor - 0.55, 0, D - 0.05> }
sphere { 0, 1 scale <1.5, 1.2, 1.5> translate <RightDoor + 0.1, 2.8, D + 1.8> Plaster(WashTint*1.02, WashTint, 0, 0) }
// Inside the arch: the bath-house's hall of pale marble over a floor of blue and white tesserae, its pool's rim.
difference {
  box { <RightDoor - 1.2, -0.02, D + 0.4>, <RightDoor + 1.4, 2.6, D + 1.9> }
  box { <RightDoor - 1.1, 0, D + 0.3>, <RightDoor + 1.3, 2.5, D + 1.8> }
  Marble(<0.9, 0.88, 0.84>)
}
box { <RightDoor - 1.1, 0.9, D + 1.78>, <RightDoor + 1.3, 0.98, D + 1.79> pigment { rgb BandTint } }
box { <RightDoor - 1.1, -0.01, D + 0.4>, <RightDoor + 1.3, 0.001, D + 1.8>
  pigment { cells scale 0.05 color_map { [0 rgb <0.88, 0.86, 0.8>] [0.7 rgb <0.88, 0.86, 0.8>] [0.72 rgb <0.2, 0.4, 0.7>] [1 rgb <0.2, 0.4, 0.7>] } } }
difference {
  cylinder { <RightDoor - 0.2, 0, D + 1.3>, <RightDoor - 0.2, 0.35, D + 1.3>, 0.6 }
  cylinder { <RightDoor - 0.2, 0.2, D + 1.3>, <RightDoor - 0.2, 0.4, D + 1.3>, 0.52 }
  WeatheredStone(StoneTint*1.1)
}
disc { <RightDoor - 0.2, 0.3, D + 1.3>, y, 0.52 WaterMaterial(<0.3, 0.6, 0.65>) }
light_source { <RightDoor, 1.8, D + 1.2> rgb <0.85, 0.95, 1>*2 fade_distance 1 fade_power 2 }
sphere { 0, 1 scale <0.45, 0.8, 0.3> translate <RightDoor, 1.2, D + 1> hollow
  texture { pigment { rgbt 1 } }
  interior { media { scattering { 1, rgb 0.5 } density { spherical turbulence 0.5 color_map { [0 rgb 0] [1 rgb 1] } scale <0.45, 0.8, 0.3> } } }
  translate 0 }
// A lion's head spout by the bath-house door, pouring into a stone trough, and towels on a line.
object { Block(<RightDoor + 0.85, 0, D - 0.5>, <RightDoor + 1.75, 0.55, D>, StoneTint) }
box { <RightDoor + 0.9, 0.45, D - 0.45>, <RightDoor + 1.7, 0.53, D - 0.05> WaterMaterial(<0.3, 0.6, 0.65>) }
cylinder { <RightDoor + 1.3, 1.1, D - 0.02>, <RightDoor + 1.3, 1.1, D - 0.15>, 0.035 Bronze(BronzeTint) }
sphere { <RightDoor + 1.3, 1.12, D - 0.05>, 0.1 Bronze(BronzeTint) }
cylinder { <RightDoor + 1.3, 1.08, D - 0.15>, <RightDoor + 1.3, 0.5, D - 0.22>, 0.012 WaterMaterial(<0.6, 0.7, 0.7>) }
#declare Towels = array[3] { <0.85, 0.82, 0.74>, <0.2, 0.45, 0.5>, <0.9, 0.86, 0.78> };
object { Washing(<RightDoor + 0.75, 2.5, D - 0.15>, <RightDoor + 1.9, 2.5, D - 0.15>, 0.08, Towels) }

// Between the houses: cypresses, an olive, amphorae; a bench before the shrine's steps.
object { Cypress(6) translate <-1.2, 0, D + 1> }
object { Cypress(5.5) translate <1.3, 0, D + 1.2> }
object { OliveTree(3.2) translate <4.4, 0, D + 1.5> }
object { Amphora(0.7, ClayTint) translate <-3.2, 0, D - 0.4> }
object { Amphora(0.55, <0.58, 0.32, 0.13>) translate <3.7, 0, D - 0.8> }
object { PottedPlant(0.9, LeafTint*1.4) translate <-1.12, 0, D - 0.5> }
object { PottedPlant(0.9, LeafTint*1.3) translate <1.14, 0, D - 0.5> }
object { Grass(<-4, 0, D - 0.1>, <4, 0, D - 0.1>, 80, LeafTint*1.3) }
