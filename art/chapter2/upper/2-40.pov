// The statue court: an open court of red stone under the sunset, the bronze warrior of Ares on his tall plinth in
// the middle between two crimson banners; on the left the bath-house's iron-bound door, its frame tiled blue-green;
// up two steps on the right an arch into the passage to the carved wall. DoorOpen = 1 shows the door swung in on the
// bath-house's lamplit hall.
#include "kit.inc"
#include "court.inc"

#ifndef (DoorOpen) #declare DoorOpen = 0; #end

RoomCamera(1.6, 150, 300)
Ares()
Sky()
Sun()

Ground(PavingTint)
object { Paving(12, 0.5, 12, PavingTint*1.2) }

// Far side: the court's back wall with its battlements, shields between the banners.
#declare BackZ = 10.5;
object { FortWall(16, 5.4, StoneTint*1.05, NoHoles) translate <-8, 0, BackZ> }
object { Banner(1.1, 3.2, CrimsonTint, <0.75, 0.55, 0.2>) translate <-2.6, 4.9, BackZ - 0.08> }
object { Banner(1.1, 3.2, CrimsonTint, <0.75, 0.55, 0.2>) translate <2.4, 4.9, BackZ - 0.08> }
#for (X, -5.5, 5.6, 11) object { RoundShield(0.5, <0, 0, 0>) translate <X, 2.3, BackZ - 0.12> } #end

// The middle: the bronze warrior on his plinth (the statue's box, x 200 to 300, y 70 to 250).
#declare StatueAt = OnGround(250, 229);
object { StatueOnPlinth(1.1, 2.2) rotate y*-12 translate StatueAt }
object { Brazier(1, 1) translate StatueAt + <-1.4, 0, -0.3> }
object { Brazier(1, 1) translate StatueAt + <1.5, 0, -0.3> }
light_source { StatueAt + <-1.5, 4.5, -3> rgb <1, 0.7, 0.45>*1.2 spotlight point_at StatueAt + y*2 radius 12 falloff 22 SoftShadow(0.5) }

// Left: the bath-house front facing the eye at z 4.6, its door under the door's area (x 0 to 90, y 115 to 255).
#declare FrontZ = 4.6;
#declare DoorX = -3.68;
#declare DoorW = 1.38;
#declare DoorH = 2.14;
object { FortWall(4.0, 4.4, StoneTint*0.95, Opening(1.55, DoorW, DoorH, 0)) translate <DoorX - 1.55, 0, FrontZ> }
// The frame tiled blue-green, as the bath-house within is.
#for (Side, 0, 1)
  box {
    <DoorX - 0.2 + Side*(DoorW + 0.2), 0, FrontZ - 0.24>, <DoorX + Side*(DoorW + 0.2), DoorH + 0.2, FrontZ + 0.45>
    texture { pigment { checker rgb <0.16, 0.46, 0.44>, rgb <0.75, 0.8, 0.74> scale 0.1 } finish { specular 0.4 roughness 0.02 } }
  }
#end
box { <DoorX - 0.2, DoorH, FrontZ - 0.24>, <DoorX + DoorW + 0.2, DoorH + 0.2, FrontZ + 0.45>
  texture { pigment { checker rgb <0.16, 0.46, 0.44>, rgb <0.75, 0.8, 0.74> scale 0.1 } finish { specular 0.4 roughness 0.02 } } }
// The hall within: pale walls tiled blue-green to the shoulder, a lamp, the edge of a pool.
box { <DoorX - 1, -0.02, FrontZ>, <DoorX + 2.2, 0, FrontZ + 3.2> texture { pigment { checker rgb <0.8, 0.78, 0.72>, rgb <0.2, 0.45, 0.44> scale 0.25 } } }
difference {
  box { <DoorX - 2, 0, FrontZ + 0.45>, <DoorX + 2.2, 4, FrontZ + 3.3> }
  box { <DoorX - 1.9, 0, FrontZ + 0.4>, <DoorX + 2.1, 3.9, FrontZ + 3.2> }
  texture { pigment { gradient y color_map { [0 rgb <0.2, 0.5, 0.48>] [0.42 rgb <0.2, 0.5, 0.48>] [0.42 rgb <0.86, 0.8, 0.7>] [1 rgb <0.86, 0.8, 0.7>] } scale 4 } }
}
box { <DoorX - 1, -0.05, FrontZ + 1.8>, <DoorX + 2, 0.02, FrontZ + 3.1> WaterMaterial(<0.2, 0.5, 0.5>) }
light_source { <DoorX + 0.7, 2.2, FrontZ + 1.6> rgb <1, 0.8, 0.55>*1.6 fade_distance 1.6 fade_power 2 }
// The door: shut in its frame, or swung in against the hall's wall.
object { Door(DoorW, DoorH, <0.5, 0.08, 0.06>, DoorOpen) translate <DoorX, 0, FrontZ - 0.02> }
// Its flank running back to the court's far wall.
object { StoneWall(3.3, 4.4, StoneTint*0.85) rotate -y*90 translate <DoorX - 1.55 + 4.0, 0, FrontZ> }

// Right: two steps up to the arch of the passage (x 370 to 480, y 60 to 210).
#declare PassZ = 6;
#declare ArchX = 2.9;
object { Stairs(1.8, 2, 0.2, 0.32, StoneTint*1.2) translate <ArchX - 0.1, 0, PassZ - 0.64> }
object { FortWall(6, 5.6, StoneTint*1.0, Opening(ArchX - 1.8, 1.6, 2.3, 0.4)) translate <1.8, 0, PassZ> }
object { DoorFrame(1.6, 2.3, StoneTint*1.1) translate <ArchX, 0.4, PassZ> }
box { <ArchX, 0, PassZ>, <ArchX + 1.6, 0.4, PassZ + 3> WeatheredStone(PavingTint*1.4) }
difference {
  box { <ArchX - 0.2, 0.4, PassZ + 0.4>, <ArchX + 1.8, 3.2, PassZ + 3> }
  box { <ArchX, 0.4, PassZ + 0.3>, <ArchX + 1.6, 3, PassZ + 2.9> }
  Plaster(<0.8, 0.62, 0.48>, BandTint, 0.1, 0.6)
}
// At the passage's end the carved wall, pale, lit by a lamp.
box { <ArchX, 0.4, PassZ + 2.7>, <ArchX + 1.6, 3, PassZ + 2.8> WeatheredStone(<0.86, 0.78, 0.64>) }
light_source { <ArchX + 0.8, 2.4, PassZ + 1.6> rgb <1, 0.78, 0.5>*1.4 fade_distance 1.5 fade_power 2 }

object { Grass(<-2.2, 0, FrontZ - 0.1>, <1.6, 0, FrontZ + 5>, 16, <0.38, 0.3, 0.16>) }
object { Rubble(<-0.6, 0, 6.5>, 0.3, 6, StoneTint) }
