// The white room of the key's pot: the little black pot on its pillar of red stone in the middle, lit by the sunset
// through the round window; the trophy of arms on the right, a crimson banner and storage jars on the left.
#include "kit.inc"
#include "keyroom.inc"

RoomCamera(1.6, 150, 300)
Ares()

sky_sphere { pigment { gradient y color_map { [0 rgb PaletteSkyLow] [0.3 rgb PaletteSkyHigh] } } }
object { KeyRoom() }
light_source { <0.3, 2.6, -0.8> rgb <1, 0.88, 0.75>*0.9 spotlight point_at <0, 1, 4> radius 50 falloff 80 SoftShadow(1) }
light_source { <-2, 3.8, 1> rgb <0.6, 0.5, 0.5>*0.35 shadowless }
