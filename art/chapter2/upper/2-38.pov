// The butcher's room: a long beam of hams and sides of meat across the top, strings of sausages on a rack to the
// right, and in the middle the butcher's block with his pale bowl on it, lit by the sunset through a high window
// on the left and by a lamp. Its landmark: the crimson tiles of the butcher's wall behind the block.
#include "kit.inc"
#include "household.inc"
#include "butcher.inc"

RoomCamera(1.6, 150, 300)
Ares()

#declare Back = 6;
#declare Left = -3.4;
#declare Right = 3.6;
#declare Ceiling = 3.6;

// A pale stone floor, plastered walls in a warm wash, the back wall tiled crimson and white to shoulder height.
box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(<0.72, 0.6, 0.5>) }
object { PlasterWall(Right - Left, Ceiling, <0.86, 0.7, 0.56>, <0.5, 0.26, 0.16>, NoHoles) translate <Left, 0, Back> }
box {
  <Left, 0.28, Back - 0.02>, <Right, 1.7, Back>
  texture {
    pigment { checker rgb CrimsonTint*1.1, rgb <0.86, 0.76, 0.64> scale 0.14 }
    normal { gradient x 0.2 scale 0.14 }
    finish { specular 0.35 roughness 0.03 }
  }
}
object { PlasterWall(7, Ceiling, <0.82, 0.66, 0.52>, <0.5, 0.26, 0.16>, Opening(3.2, 0.9, 0.8, 2.2)) rotate -y*90 translate <Left, 0, -1> }
object { PlasterWall(7, Ceiling, <0.82, 0.66, 0.52>, <0.5, 0.26, 0.16>, NoHoles) rotate y*90 translate <Right, 0, Back> }
object { BeamCeiling(Left, Right, -1, Back, Ceiling, 6) }

// The low sun through the high window on the left, and a warm lamp and fill so that the room reads clearly.
light_source { <Left - 6, 4.6, 2.6> rgb <1, 0.66, 0.4>*2.2 spotlight point_at <0.5, 0.8, 3.6> radius 14 falloff 24 SoftShadow(0.6) }
light_source { <0.2, 3.2, 1.2> rgb <1, 0.8, 0.6>*1.1 SoftShadow(0.5) }
light_source { <0, 1.8, -1.5> rgb <0.6, 0.5, 0.45>*0.6 shadowless }

// Top: the beam of hams and sides of meat (x 100 to 340, y 20 to 130).
#declare BeamAt = At(220, 32, 3.6);
object { MeatBeam(2.3, 5, 0.62) translate BeamAt - x*1.15 }
#for (X, -1.1, 1.2, 2.3) cylinder { BeamAt + <X, 0.1, 0>, <BeamAt.x + X, Ceiling, BeamAt.z>, 0.012 Iron(0.5) } #end

// Right: the sausage rack (x 220 to 420, y 130 to 210).
#declare RackAt = At(320, 140, 4.2);
box { RackAt + <-1.3, 0, -0.04>, RackAt + <1.3, 0.07, 0.04> OldWood(<0.3, 0.18, 0.1>) }
#for (X, -1.3, 1.31, 2.6) box { RackAt + <X - 0.04, -RackAt.y, -0.04>, RackAt + <X + 0.04, 0.1, 0.04> OldWood(<0.3, 0.18, 0.1>) } #end
#for (I, 0, 4)
  object { Sausages(0.5, 0.28 + 0.06*mod(I, 2), 6) translate RackAt + <-1.25 + I*0.5, 0, 0> }
#end

// The middle: the butcher's block with his bowl (x 150 to 220, y 130 to 210), a cleaver beside it.
#declare BowlAt = OnLevel(185, 196, 1.12);
object { ButcherBlock(1.2, 0.75, 1.12) translate <BowlAt.x + 0.25, 0, BowlAt.z + 0.1> }
object { ButcherBowl(0.6) translate BowlAt }
object { Cleaver(0.45) rotate y*-20 translate <BowlAt.x + 0.45, 1.12, BowlAt.z - 0.05> }

// A barrel and a basket on the left, a bucket by the block.
cylinder { <0, 0, 0>, <0, 0.9, 0>, 0.32 OldWood(<0.36, 0.22, 0.11>) translate OnGround(60, 255) }
object { Basket(0.55, 0.3, WickerTint) translate OnGround(95, 290) }
