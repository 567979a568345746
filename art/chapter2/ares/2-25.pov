// The chamber of the tan pot, seen from just inside its arch: the tan pot with its black bands on its plinth, under
// the crimson banner, the brazier burning beside it. The pot stands where the way to it is pointed out.
#include "kit.inc"
#include "potroom.inc"

RoomCamera(1.3, 120, 300)
Ares()

object { PotChamber() }
box { <-3, -0.1, -2>, <3, 0, 0> WeatheredStone(<0.7, 0.62, 0.52>) }
// The day's light from the guardroom behind the eye.
light_source { <0.3, 2.2, -1.5> rgb <1, 0.85, 0.7>*0.8 spotlight point_at <-0.5, 0.6, 3.5> radius 40 falloff 70 SoftShadow(1) }
light_source { <2, 3, -4> rgb <0.5, 0.45, 0.5>*0.4 shadowless }
