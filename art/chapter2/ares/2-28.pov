// The little black pot on its pillar, close: the key from the pot stuck upright in the clay that fills it, its bow
// up. KeyThere = 0 shows the clay without it, the patch of the key taken.
#include "kit.inc"
#include "keyroom.inc"

#declare Distance = 0.52;
CloseUpCamera(PotTop.y + 0.05 + Distance*sin(radians(18)), 18, 420)
Ares()

sky_sphere { pigment { gradient y color_map { [0 rgb PaletteSkyLow] [0.3 rgb PaletteSkyHigh] } } }
#declare Seen = At(229, 127, Distance);
#declare KeyMiddle = PotTop + y*0.035;
object { KeyRoom() translate Seen - KeyMiddle }
light_source { Seen + <-0.5, 0.5, -0.8> rgb <1, 0.88, 0.75>*0.7 SoftShadow(0.3) }
