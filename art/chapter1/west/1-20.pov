// The bedroom of the west house, up the stairs: the bed against the back wall with its pillow, bulging; a bust
// on its pillar on the left; on the right a chest of drawers with one drawer pulled out empty and a vase on it,
// and a round bronze mirror on the wall above. Slit = 1 shows the pillow slit open, a patch over the bed.
#include "kit.inc"
#include "house.inc"

#ifndef (Slit) #declare Slit = 0; #end

RoomCamera(1.6, 110, 330)
Athena()

#declare Back = 4.5;
#declare Side = 3.6;
#declare Ceiling = 3;

object { HouseFloor(-Side, Side, -1, Back) }
object { HouseWall(2*Side, Ceiling, NoHoles) translate <-Side, 0, Back> }
object { HouseWall(Back + 1, Ceiling, union { Opening(1.6, 1.2, 2.2, 0) }) rotate -y*90 translate <-Side, 0, -1> }
object { HouseWall(Back + 1, Ceiling, union { Opening(3.0, 0.8, 1, 1.3) }) rotate y*90 translate <Side, 0, Back> }
object { BeamCeiling(-Side, Side, -1, Back + 0.1, Ceiling, 5) }
// The head of the stairs in the left wall, lit from below.
box { <-Side - 1.5, -0.1, 0.5>, <-Side, 0, 1.9> pigment { rgb 0.05 } }
light_source { <-Side - 0.6, 0.5, 1.2> rgb <1, 0.9, 0.75>*0.6 fade_distance 1.5 fade_power 2 }
// A painted band of owls and olive sprays over the bed.
object { Frieze(2*Side, 0.3, 0.9) translate <-Side, 2.4, Back - 0.01> }

// Light: the morning through the window in the right wall, and a lamp in a niche.
light_source { <Side + 4, 4, Back - 1.1> rgb <1, 0.92, 0.78>*1.6 spotlight point_at <0, 0.3, 3> radius 25 falloff 45 SoftShadow(0.8) }
light_source { <0, 2.4, -1.5> rgb <0.82, 0.85, 0.92>*1.1 spotlight point_at <0, 0.8, 4> radius 50 falloff 80 SoftShadow(1) }
box { <Side + 0.05, 1.3, Back - 1.5>, <Side + 0.3, 2.3, Back - 0.7> pigment { rgb <1.6, 1.55, 1.45> } finish { emission 1 diffuse 0 } no_shadow }

// The bed, its head against the back wall, under the middle of the picture; the pillow at its head.
#declare BedTop = 0.62;
#declare PillowAt = OnLevel(240, 186, BedTop + 0.08);
object { Bed(1.3, 2.1, BedTop, CoverTint) translate <PillowAt.x, 0, Back - 1.08> }
object { Rug(1.2, 0.8, <0.62, 0.3, 0.12>, <0.9, 0.8, 0.6>) translate <PillowAt.x - 1.1, 0, Back - 1.5> }

// Left: the bust on its pillar, clear of the owl's corner.
object { Bust(1.95, <0.92, 0.9, 0.85>) rotate y*25 translate OnGround(80, 262) }
// Right: the chest of drawers, its top drawer out and empty, a painted vase on it; the mirror above.
#declare ChestAt = OnGround(385, 250);
object { Chest(0.9, 0.85, 0.45, 3, <0.2, 0.32, 0.5>, 3) rotate y*-8 translate ChestAt }
object { Amphora(0.36, <0.7, 0.34, 0.12>) translate ChestAt + <0.22, 0.89, 0> }
object { Mirror(0.9) translate <ChestAt.x - 0.05, 2.0, Back - 0.03> }
object { PottedPlant(1, LeafTint*1.3) translate <ChestAt.x - 0.85, 0, Back - 0.35> }
object { OilLamp() scale 1.5 translate ChestAt + <-0.22, 0.89, -0.05> }
// A stool by the bed with a folded cloth, a chest at the bed's foot.
object { Stool(0.45) translate OnGround(305, 270) }
box { <-0.25, 0.45, -0.17>, <0.25, 0.5, 0.17> Cloth(<0.7, 0.55, 0.2>) translate OnGround(305, 270) }
object { Crate(0.9, 0.45, 0.45) translate <PillowAt.x, 0, Back - 2.5> }

// States come last.
object { BedPillow(1.1, Slit, 1) rotate y*3 translate PillowAt + y*0.04 }
